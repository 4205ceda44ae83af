#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "ui/hints/hint_text.h"

namespace quoffles {

class IKindable;
class Image;
class HintText;

/// What can show a tooltip.
class IHintable {
public:
    virtual bool HasHint() const = 0;
    virtual HintData Hint() const = 0;

protected:
    ~IHintable() = default;
};

/// Gives an item view the tooltip of its kind: its name and description. It goes on a node that has an
/// IKindable, and throws when it wakes on one that has none.
class HintController final : public Component, public IHintable, public ClickHandler {
public:
    explicit HintController(bool interactable = true) : m_Interactable(interactable) {}

    /// Whether a tap on it shows its tooltip.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    bool HasHint() const override;
    HintData Hint() const override;

    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return false; }

private:
    void Wake() override;

    bool m_Interactable;
    const IKindable* m_Kindable = nullptr;
};

/// Shows the tooltip of another controller, even of one that does not answer taps itself.
class HintProxy final : public Component, public IHintable, public ClickHandler {
public:
    explicit HintProxy(HintController& proxied) : m_Proxied(proxied) {}

    bool HasHint() const override { return m_Proxied && m_Proxied->HasHint(); }
    HintData Hint() const override { return m_Proxied ? m_Proxied->Hint() : HintData{}; }

    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return false; }

private:
    Handle<HintController> m_Proxied;
};

/// Shows one tooltip at a time over the whole interface. The next tap closes it, or moves it to another
/// item that has one; so does nothing else, since that tap reaches no control. A drag and a turn of the
/// screen close it too. A service of the dialogs' scene.
class HintManager final : public Singleton<HintManager>, public ClickHandler, public DragHandler {
public:
    /// Above the dialogs.
    static constexpr int kSortOrder = 5'000;

    /// Adds the manager on a canvas of its own that covers the screen.
    static HintManager& AddTo(Node& parent);

    /// `screenPoint` is the tap's; the tooltip opens above it, toward the screen's middle.
    void DisplayHint(const IHintable& hintable, Vec2 screenPoint, const Node& owner);
    void HideHint();

    bool IsShown() const;
    /// Whose tooltip is shown, or null.
    const Node* Owner() const { return m_Owner.Get(); }
    HintText& Panel() const { return *m_Hint; }

    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return false; }
    void OnDragBegin(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A tooltip whose item has gone, or closed with its dialog, goes too.
    void LateUpdate() override;

    Handle<HintText> m_Hint;
    Handle<Image> m_OutArea;
    Handle<Node> m_Owner;
    Connection m_Turns;
};

}  // namespace quoffles
