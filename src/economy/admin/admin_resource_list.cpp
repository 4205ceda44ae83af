/*
 * Gives an admin the resources that the surrounding screen asks for. Waking finds the nearest
 * provider up the tree and ties the button's visibility to the admin features. A tap then takes
 * the provider's list, adds it to the player and has the screen refresh.
 */
#include "economy/admin/admin_resource_list.h"

#include <stdexcept>

#include <fmt/core.h>

#include "economy/player/player.h"
#include "engine/widgets/controls/button.h"
#include "sdk/admin/admin_service.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"

namespace quoffles {

AdminAddResourceList::AdminAddResourceList(Node& resourceListProvider, Node& adminBtAdd)
    : m_ResourceListProvider(resourceListProvider), m_AdminBtAdd(adminBtAdd) {}

ui::Element AdminAddResourceList::Button(bool perTarget) {
    return ui::Row(ui::IconButton("glyph_plus", ui::Hue::Red).Named("AdminBtAdd"))
        .Named("AdminAddResource")
        .Then([perTarget](Node& node) {
            Node& button = ui::Element::Below(node, "AdminBtAdd");
            auto& adder = node.Add<AdminAddResourceList>(node, button);
            button.Require<quoffles::Button>().evClicked.Connect(adder, [&adder, perTarget] {
                if (perTarget) {
                    // The adder's own node is the target, from which the provider works out the
                    // offer around it.
                    adder.AddTargetResource(&adder.GetNode());
                } else {
                    adder.AddResource();
                }
            });
        });
}

void AdminAddResourceList::Wake() {
    if (!m_AdminBtAdd) throw std::logic_error("no null allowed");
    // The walk starts at the given node and stops at the first provider, so an inner screen wins
    // over an outer one.
    for (const Node* node = m_ResourceListProvider.Get(); node && !provider; node = node->Parent()) {
        provider = node->Get<IAdminResourceListProvider>();
    }
    if (!provider) {
        throw std::logic_error(fmt::format("'{}' of AdminAddResourceList holds no IAdminResourceListProvider",
                                           GetNode().Path()));
    }
    if (const Handle<AdminService> admin = AdminService::Instance()) {
        admin->WatchAdminFeatures(*this, [this](bool on) { OnAdminFeaturesChanged(on); });
    } else {
        // Without an admin service no change would ever be reported, so the button is hidden here.
        OnAdminFeaturesChanged(false);
    }
}

void AdminAddResourceList::OnAdminFeaturesChanged(bool on) {
    if (m_AdminBtAdd) m_AdminBtAdd->SetActive(on);
}

void AdminAddResourceList::AddResource() {
    ApplyResource(nullptr);
}

void AdminAddResourceList::AddTargetResource(const Node* target) {
    ApplyResource(target);
}

void AdminAddResourceList::ApplyResource(const Node* target) {
    // Checked again because the public methods can be called without the button.
    if (!AdminService::FeaturesOn()) {
        throw std::runtime_error("Cant access admin tools without AdminService enabled!");
    }
    const std::vector<NKind> list = provider->AdminGetResourceList(target);
    if (list.empty()) {
        if (FadeAway* floating = FadeAway::Instance().Get()) {
            floating->Message("No available resource list", FadeAway::FontColor::RED,
                              FadeAway::FontSize::MEDIUM);
        }
        return;
    }
    if (!Player::HasInstance()) throw std::runtime_error("no Player to add resources to");
    Player::Instance()->AddResources(list, Visualize::Yes);
    // Comes after the resources are added, so that the screen shows the new amounts.
    provider->AdminForceUpdateInterface();
}

}  // namespace quoffles
