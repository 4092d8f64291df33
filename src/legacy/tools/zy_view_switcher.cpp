/*
 * Steps through a list of views on a timer or a button press, handing the view manager the next
 * view and the next composition type.
 */
#include "legacy/tools/zy_view_switcher.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(ZyViewSwitcher);

void ZyViewSwitcher::Describe(Description& description) {
    ENGINE_FIELDS(description, views, seconds);
    ENGINE_METHOD(description, SwitchToNext);
}

void ZyViewSwitcher::OnStart() {
    if (views.empty()) return;
    CallEvery(0, seconds, [this] { SwitchToNext(); });
}

void ZyViewSwitcher::SwitchToNext() {
    const Ref<ZyViewManager> manager = ZyViewManager::Instance();
    if (!manager || views.empty()) return;
    const Ref<ZyView> view = views[next];
    next = (next + 1) % views.size();
    constexpr std::array kWays{CompositionType::Serial, CompositionType::Parallel, CompositionType::Stagger};
    // The way advances apart from the view: of two views, the first comes up Serial, then Stagger,
    // then Parallel.
    const CompositionType way = kWays[static_cast<size_t>(switches++) % kWays.size()];
    LogInfo("Switching {} to {}", EnumName(way), view->Self()->Name());
    // The same view comes round again, and without this each lap would add one more handler and
    // log line.
    view->StateChanged.RemoveAll(this);
    view->StateChanged.Add(
        this, [name = view->Self()->Name()](ZyView::ViewState state) { LogInfo("{} is {}", name, EnumName(state)); });
    manager->GetSwitchSequence(view, way, 0.1f, false);
}

}  // namespace strivix
