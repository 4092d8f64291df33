#pragma once

#include "app/common.h"

namespace strivix {

struct BuildInfo;

/// Writes "version(build)" into the label on its object.
class VersionPrinter final : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnStart() override;

    Shared<BuildInfo> buildInfoSO;
};

}  // namespace strivix
