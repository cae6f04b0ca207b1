// The yardstick's load: the rooms whose number modulo `parts` is `part`, each formed by a client
// that creates it and the others joining it by id, then the match traffic of the table the
// benchmark passes in. Prints "ready" once its rooms are formed, waits for the go file with the
// schedule, and prints its figures as one JSON line at the end.
const fs = require("fs");
const { Client } = require("colyseus.js");

const [port, roomsTotal, roomSize, part, parts, goFile, trafficJson] = process.argv.slice(2);
const traffic = JSON.parse(trafficJson);
const size = Number(roomSize);
const nowUs = () => Math.round((performance.timeOrigin + performance.now()) * 1000);

const figures = {
  clientsReady: 0, clientsLost: 0, refusals: 0, callsSent: 0, positionsSent: 0, sendsSkipped: 0,
  callsReceived: 0, positionsReceived: 0, callLatency: new Map(), positionLatency: new Map(),
};
let schedule = null;  // microseconds, from the go file
let closing = false;
const inWindow = (us) => schedule && us >= schedule.windowStartUs && us < schedule.windowEndUs;
const count = (bins, us) => bins.set(us, (bins.get(us) || 0) + 1);

function listen(room) {
  room.onMessage("*", (type, message) => {
    const now = nowUs();
    const stamp = message[message.length - 1];
    if (type === "p") {
      if (inWindow(now)) figures.positionsReceived++;
    } else if (inWindow(now)) {
      figures.callsReceived++;
    }
    const stamped = type === "p" || traffic.calls.some((c) => c.stamped && c.name === type);
    if (stamped && inWindow(stamp)) count(type === "p" ? figures.positionLatency : figures.callLatency, now - stamp);
  });
  room.onLeave(() => { if (!closing) figures.clientsLost++; });
}

async function formRoom(index) {
  const client = new Client(`ws://127.0.0.1:${port}`);
  const creator = await client.create("relay", { maxClients: size });
  listen(creator);
  const members = [{ room: creator, actor: 1, master: true }];
  for (let i = 2; i <= size; i++) {
    const room = await new Client(`ws://127.0.0.1:${port}`).joinById(creator.roomId);
    listen(room);
    members.push({ room, actor: i, master: false });
  }
  return members;
}

function play(member) {
  const dues = [{ periodUs: 1e6 / traffic.positionsPerSecond, call: null }];
  for (const call of traffic.calls) if (!call.masterOnly || member.master) dues.push({ periodUs: call.periodSeconds * 1e6, call });
  for (const due of dues) due.nextUs = schedule.startUs + Math.random() * due.periodUs;
  const step = () => {
    const now = nowUs();
    for (const due of dues) {
      if (due.nextUs > now) continue;
      for (; due.nextUs + due.periodUs <= now; due.nextUs += due.periodUs) figures.sendsSkipped++;
      due.nextUs += due.periodUs;
      if (due.call) {
        member.room.send(due.call.name, [member.actor, 12, 0, 1, 0, 0, 0, now]);
        if (inWindow(now)) figures.callsSent++;
      } else {
        member.room.send("p", [member.actor, 0, member.actor * 100, 0, 90000, now]);
        if (inWindow(now)) figures.positionsSent++;
      }
    }
    const next = Math.min(...dues.map((d) => d.nextUs));
    if (next >= schedule.stopUs) return;
    setTimeout(step, Math.max(0, (next - nowUs()) / 1000));
  };
  setTimeout(step, Math.max(0, (schedule.startUs - nowUs()) / 1000));
}

function waitForGo() {
  return new Promise((resolve) => {
    const poll = () => {
      if (fs.existsSync(goFile)) return resolve(JSON.parse(fs.readFileSync(goFile, "utf8")));
      setTimeout(poll, 50);
    };
    poll();
  });
}

async function main() {
  const formed = [];
  const jobs = [];
  for (let r = Number(part); r < Number(roomsTotal); r += Number(parts)) jobs.push(formRoom(r).then((m) => formed.push(...m), () => {}));
  await Promise.all(jobs);
  figures.clientsReady = formed.length;
  console.log("ready");
  schedule = await waitForGo();
  formed.forEach(play);
  const drainMs = (schedule.stopUs - nowUs()) / 1000 + 1500;
  setTimeout(() => {
    closing = true;
    const out = { ...figures, callLatency: [...figures.callLatency], positionLatency: [...figures.positionLatency] };
    // A pipe takes a long line in pieces: exit only once all of it is out.
    process.stdout.write(JSON.stringify(out) + "\n", () => process.exit(0));
  }, drainMs);
}

main();
