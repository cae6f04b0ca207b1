"""What the whole-program room tests share: waiting with a deadline, and a room server started on a free
port whose number is read from its first line."""
import os
import re
import subprocess
import threading
import time


def wait_for(what, condition, deadline):
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def start_server(command, folder, deadline):
    """Starts `command` (which serves `folder`/site, made here) and returns the process and its port."""
    os.makedirs(os.path.join(folder, "site"))
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    found = {}

    def read_port():
        match = re.search(r"port (\d+)", process.stdout.readline())
        if match:
            found["port"] = int(match.group(1))
        for _ in process.stdout:  # keep the pipe drained
            pass

    threading.Thread(target=read_port, daemon=True).start()
    wait_for("the server's port", lambda: "port" in found or process.poll() is not None, deadline)
    if "port" not in found:
        raise AssertionError("the server did not start")
    return process, found["port"]
