/*
 * Runs a named function from the service's table for a logged-in caller, and reports an unknown
 * name or a failed function inside a normal answer rather than as a refusal.
 */
#include "protocol/cloud_functions.h"
#include "server/operations.h"
#include "server/service_options.h"

namespace strivix::server {
namespace {

using namespace protocol;

CloudFunctionResult OnExecuteCloudFunction(Call& call, const ExecuteCloudFunction& request) {
    const CloudFunctionTable& functions = call.Options().cloudFunctions;
    const auto function = functions.find(request.function);
    if (function == functions.end()) return {.error = ScriptError{"FunctionNotFound", "There is no such function."}};

    // Declared outside the try, so the catch can add the error to the same answer.
    CloudFunctionResult answer;
    try {
        // A CloudFunctionError skips the Commit below; any other exception leaves this handler.
        engine::Transaction attempt(call.Records());
        answer.result = function->second(call, request.parameter, answer.logs).Dump();
        attempt.Commit();
    } catch (const CloudFunctionError& error) {
        answer.error = {.name = "FunctionFailed", .message = error.what(), .stackTrace = "at " + request.function};
    }
    return answer;
}

}  // namespace

void AddCloudFunctionOperations(Operations& operations) {
    operations.Add(OnExecuteCloudFunction);
}

}  // namespace strivix::server
