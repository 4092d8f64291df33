#include "main/driver/game_reports.h"

namespace strivix {

engine::Json MatchReport() {
    return engine::Json::Object{{"ball", nullptr}};  // PENDING
}

}  // namespace strivix
