// A relay room and nothing more: every message goes back to the whole room (a placement, "p",
// to the others), unchanged. Prints "relay server on port N" once it listens.
const { Server, Room } = require("@colyseus/core");
const { WebSocketTransport } = require("@colyseus/ws-transport");

class RelayRoom extends Room {
  onCreate(options) {
    this.maxClients = options.maxClients || 10;
    this.onMessage("*", (client, type, message) => {
      this.broadcast(type, message, type === "p" ? { except: client } : undefined);
    });
  }
}

const port = Number(process.argv[2] || 0);
const transport = new WebSocketTransport();
const server = new Server({ transport, greet: false });
server.define("relay", RelayRoom);
server.listen(port, "127.0.0.1").then(() => {
  const address = transport.server.address();
  console.log(`relay server on port ${address.port}`);
});
process.on("SIGTERM", () => process.exit(0));
