#include "server/cloud_functions.h"

namespace strivix::server {

CloudFunctionTable GameCloudFunctions() {
    return {};  // PENDING
}

}  // namespace strivix::server
