// Serves the built page on http://127.0.0.1:PORT/ for a player or a tester; it stops by itself after
// IDLE_MINUTES without a request. When PORT is taken it says so and serves on a free port instead.
//
//   node tools/web/serve.mjs build-web/page [PORT] [IDLE_MINUTES]
import {pageServer} from "./page_server.mjs";

const [pageDir, port = "8640", idleMinutes = "30"] = process.argv.slice(2);
const server = pageServer(pageDir);
let idle;
const rearm = () => {
  clearTimeout(idle);
  idle = setTimeout(() => {
    console.log(`no request for ${idleMinutes} minutes: stopping`);
    server.close();
    process.exit(0);
  }, Number(idleMinutes) * 60 * 1000);
};
server.on("request", rearm);
server.on("listening", () => {
  rearm();
  console.log(`Sugarplum: http://127.0.0.1:${server.address().port}/ (stops after ${idleMinutes} idle minutes)`);
});
server.once("error", (err) => {
  if (err.code !== "EADDRINUSE") throw err;
  console.log(`Port ${port} is taken by another program; serving on a free port instead ` +
              `(to choose one: SP_WEB_PORT=N bash tools/web.sh).`);
  server.listen(0, "127.0.0.1");
});
server.listen(Number(port), "127.0.0.1");
