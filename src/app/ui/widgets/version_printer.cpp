/*
 * Fills a label once, at the start, from the device's app version and the build record; without a
 * record the brackets stay empty, as in "1.2()".
 */
#include "app/ui/widgets/version_printer.h"

#include "app/records/application_details.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "platform/services.h"

namespace strivix {

ENGINE_COMPONENT(VersionPrinter);

void VersionPrinter::Describe(Description& description) {
    ENGINE_FIELDS(description, buildInfoSO);
}

void VersionPrinter::OnStart() {
    const std::string build = buildInfoSO ? buildInfoSO->buildVersion : "";
    Self()->Get<Label>()->SetPlainText(fmt::format("{}({})", platform::Get().device.Info().appVersion, build));
}

}  // namespace strivix
