#pragma once

#include <string>

namespace strivix {

class IControllerManager;
struct Links;

/// Opens one of the title data's pages in the browser. Only Spanish has pages of its own.
void OpenPage(const IControllerManager& hub, std::string Links::* english, std::string Links::* spanish);

}  // namespace strivix
