// Starting a cpp-httplib server of a test on its own thread.
#pragma once

#include <chrono>
#include <thread>

namespace orvik_test {

// Waits until `server`, whose listen loop another thread has begun, runs
// that loop, however long a busy machine takes: a stop() that came before
// would be lost, and the loop's thread would never end. (Its socket listens
// from the bind on, so a connection made meanwhile waits for it.)
template <class Server>
void wait_until_serving(const Server& server) {
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace orvik_test
