/*
 * Shows sheets and popovers for as long as a flag is set. A tracked closure on the owner holds the
 * presentation as a shared pointer whose deleter takes the panel down, so clearing the flag and
 * destroying the owner end it the same way. Escape and outside clicks do not remove a panel
 * directly: they clear the flag, and the closure does the rest.
 */
#include "Platform/Views/Containers.h"
#include "Platform/Views/Surface.h"
#include "Platform/Views/Theme.h"

#include <QKeyEvent>

namespace ravo {
namespace {

constexpr double sheetRadius = 14;
constexpr Insets sheetMargin(24, 44, 24, 24);

/// Holds what is being presented, and takes it down when it goes itself.
using Presented = std::shared_ptr<void>;

/// Presents while the flag is set and the owner is in a window, and no longer than the owner lasts.
void presentWhile(const View& owner, const Live<bool>& isPresented, const std::function<Presented()>& present) {
    // Set at the first show and not cleared after, because presenting needs the owner's window,
    // which is not settled while the view tree is being built.
    const auto hasAppeared = std::make_shared<Observable<bool>>(false);
    owner.onAppear([hasAppeared] { hasAppeared->set(true); });
    owner.element().track([=, presented = Presented()]() mutable {
        const bool isWanted = isPresented() && hasAppeared->get();
        const UntrackedScope untracked;
        // Acts only when the wanted and the actual state differ, so a repeated true does not build
        // a second panel. Assigning null runs the deleter.
        if (isWanted != (presented != nullptr))
            presented = isWanted ? present() : nullptr;
    });
}

/// Dims the window and shows a panel at its ideal size, as far as that fits.
class SheetLayer final : public Element {
public:
    SheetLayer(const View& content, Action dismiss) : m_dismiss(std::move(dismiss)) {
        // Lies above the content so that the border is not covered, and lets clicks through to it.
        const View edge = box().radius(sheetRadius).border(white(0.2)).passesClicks();
        const View panel = layers(content, edge).background(Theme::panel(), sheetRadius).clip();
        addGroup({&panel.shadow({black(0.5), 18, {0, 8}}).element()});
        attributes().role = QAccessible::Dialog;
    }

protected:
    void arrange(const QRect&) override {
        const QRect room = sheetMargin.inside(rect());
        for (Element* panel : items()) {
            const int width = std::min(panel->widths().ideal, room.width());
            // The height is asked for at the width just chosen, since text wrapped into a narrower
            // panel grows taller.
            const int height = std::min(panel->heights(width).ideal, room.height());
            panel->place(alignedRect({width, height}, room, Align::Center));
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            m_dismiss();
    }

private:
    Action m_dismiss;
};

} // namespace

View View::sheet(TwoWay<bool> isPresented, std::function<View()> content) const {
    presentWhile(*this, isPresented.get, [owner = m_element.get(), isPresented, content] {
        // The window must be a Surface, or the cast throws. The QPointer covers a window that is
        // destroyed before the sheet is taken down.
        const QPointer<Surface> surface = &dynamic_cast<Surface&>(*owner->window());
        const View layer(new SheetLayer(content(), [isPresented] { isPresented.set(false); }));
        surface->presentModal(layer.fill().background(black(0.45)).dragsWindow());
        return Presented(&layer.element(), [surface](Element* shown) {
            if (surface)
                surface->dismissModal(*shown);
        });
    });
    return *this;
}

View View::popover(TwoWay<bool> isPresented, std::function<View()> content) const {
    presentWhile(*this, isPresented.get, [owner = m_element.get(), isPresented, content] {
        const QPointer<Popover> popover = new Popover(
            content(), [isPresented] { isPresented.set(false); }, owner);
        popover->showAt({owner->mapToGlobal(QPoint()), owner->size()});
        return Presented(popover.data(), [popover](Popover*) {
            if (popover)
                popover->retire();
        });
    });
    return *this;
}

} // namespace ravo
