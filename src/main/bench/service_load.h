#pragma once

#include <string>

namespace strivix::bench {

/// Starts `serverProgram` on loopback over HTTPS, puts it under the load of many players who keep their connections,
/// and prints what it answers each second and how long the answers take. Returns the program's exit status.
int MeasureService(const std::string& serverProgram);

}  // namespace strivix::bench
