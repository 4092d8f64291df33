#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/operation.h"

namespace strivix::protocol {

struct ScriptError {
    std::string name;
    std::string message;
    std::string stackTrace;
    ENGINE_RECORD(name, message, stackTrace)
};

struct CloudFunctionResult {
    std::string result;                // JSON text; empty with an error
    std::optional<ScriptError> error;  // the function is unknown or gave up, and changed nothing
    std::vector<std::string> logs;
    ENGINE_RECORD(result, error, logs)
};

struct ExecuteCloudFunction {
    static constexpr std::string_view kName = "ExecuteCloudFunction";
    using Result = CloudFunctionResult;
    std::string function{};
    engine::Json parameter{};
    ENGINE_RECORD(function, parameter)
};

}  // namespace strivix::protocol
