#pragma once

#include "engine/graphics/drawable.h"

namespace quoffles {

/// Makes the drawables below its node one piece, such as a puppet: they are sorted among themselves,
/// and nothing else comes between them. The group's own layer, sorting and depth place the whole.
/// Drawables on the group's own node are not members.
class DrawGroup : public Drawable {
public:
    /// Multiplies the colours of all members.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    /// One outline around all the sprites together.
    const Outline& GetOutline() const { return m_Outline; }
    void SetOutline(const Outline& outline) { m_Outline = outline; }

protected:
    void Draw(DrawList& list, const DrawView& view) override;
    void DrawOutline(DrawList& list, const DrawView& view, const Outline& outline) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Drawable;

    DrawView MembersView(const DrawView& view) const { return {view.worldToScreen, view.tint * m_Tint}; }
    void RehomeMembers();

    DrawableSet m_Members;
    Color m_Tint;
    Outline m_Outline;
};

/// A little world of its own that no camera sees: a portrait, a clip, sparks over a button. Whoever
/// holds it paints it where it is wanted. Its node's place in the world makes no difference.
class Stage final : public DrawGroup {
public:
    /// Paints what is below the node. `toScreen` takes points of the node's own space.
    void Paint(DrawList& list, const Affine& toScreen, Color tint = {});

private:
    bool IsSeen() const override { return false; }
};

}  // namespace quoffles
