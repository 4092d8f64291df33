#include "main/driver/game_reports.h"
#include "platform/desktop/stored_notifications.h"
#include "platform/services.h"

namespace strivix {

using engine::Json;

Json RemindersReport() {
    const auto& system = dynamic_cast<const platform::StoredNotifications&>(platform::Get().notifications);
    Json::Array scheduled;
    for (const auto& [id, reminder] : system.Scheduled()) {
        // To the nearest minute: the server's clock and the device's differ by the time that an answer takes.
        const std::string time = reminder.fireTime.AddSeconds(30).ToString("yyyy-MM-dd HH:mm");
        scheduled.push_back(Json::Object{{"id", id}, {"title", reminder.title}, {"time", time}});
    }
    return Json::Object{{"scheduled", scheduled}};
}

}  // namespace strivix
