#pragma once

#include <vector>

#include "core/values/nkind.h"
#include "engine/scene/component.h"
#include "ui/kit/element.h"

namespace quoffles {

/// What the admin tools ask of a screen that offers things for resources: they add the resources of one
/// offer to the player and then have the screen show them.
class IAdminResourceListProvider {
public:
    virtual ~IAdminResourceListProvider() = default;

    /// What the offer shown by `target`, an element's node or a node below it, costs; a screen of one
    /// offer may ignore the target. Throws std::invalid_argument with the screen's own message for a
    /// target that it cannot use. Empty when there is nothing to give.
    virtual std::vector<NKind> AdminGetResourceList(const Node* target) = 0;
    /// Shows the player's holdings afresh.
    virtual void AdminForceUpdateInterface() = 0;
};

/// The admin's button that gives the player what the nearest IAdminResourceListProvider lists. It stands
/// on a node that stays active, and shows its button only while admin features are on.
class AdminAddResourceList final : public Component {
public:
    /// The provider is looked for on `resourceListProvider` and above it when the component wakes.
    AdminAddResourceList(Node& resourceListProvider, Node& adminBtAdd);

    /// A round red plus that gives what the screen around it needs; with `perTarget`, what the offer of the
    /// element that holds it needs. Put it where it is always active: it hides its button itself.
    static ui::Element Button(bool perTarget = false);

    void AddResource();
    void AddTargetResource(const Node* target);
    void OnAdminFeaturesChanged(bool on);

private:
    void Wake() override;
    void ApplyResource(const Node* target);

    Handle<Node> m_ResourceListProvider;
    Handle<Node> m_AdminBtAdd;
    IAdminResourceListProvider* provider = nullptr;
};

}  // namespace quoffles
