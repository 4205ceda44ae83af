#include "features/expansion/expansion_dialogs.h"

#include "board/path/walk_ports.h"
#include "core/data/board/expansions.h"
#include "core/data/data_registry.h"
#include "economy/player/player_ports.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

bool InFriendValley() {
    const auto& whereabouts = Port<Whereabouts>::Get();
    return whereabouts && whereabouts->IsInFriendValley();
}

const Data::ExpansionItem* FindArea(int areaID) {
    return DataRegistry::Get<Data::Expansions>().FindItem(areaID);
}

/// One thing that the area holds: its picture, its name and why it is worth having.
ui::Element ContentLine(const std::string& kind) {
    const std::string text =
        "<size=120%>" + Lang::GetString(kind) + "\n<size=100%>" + Lang::GetString(kind + "_unlock_desc");
    return ui::ListRow(ui::Slot(ui::kIconSize + ui::kGap).Named("Picture"), ui::Verbatim(text).Wide())
        .Named(kind)
        .Wide();
}

}  // namespace

// ---- A locked area

void ExpansionLockedDialog::Open(const ShowExpansionLockedDialog& request) {
    const Data::ExpansionItem* area = FindArea(request.area);
    if (!area) return;
    m_Kind = area->unlockDetails;
    Show();
}

void ExpansionLockedDialog::BuildCard(ui::Card& card) {
    // On its side the picture stands beside the text.
    card.Title("expansion_lock")
        .Body(ui::Stack(ui::Portrait().Bind(m_Icon), ui::Text().Bind(m_Message).Wide()),
              ui::TextButton().Named("Ok").Bind(m_Button).OnClick(*this, [this] { Close(); }));
}

void ExpansionLockedDialog::UpdateContext() {
    Images::GetImage(m_Icon, m_Kind);
    m_Message->SetText(Lang::GetString(m_Kind + "_desc") + "\n\n<size=150%>" + Lang::GetString(m_Kind));
    // A friend's locked land is none of the player's business to open.
    m_Button->SetCaption(Lang::GetString(InFriendValley() ? "bt_cool" : "bt_soon"));
}

// ---- An area that has opened

void ExpansionUnlockedDialog::Open(const ShowExpansionUnlockedDialog& request) {
    m_AreaID = request.area;
    Show();
}

void ExpansionUnlockedDialog::BuildCard(ui::Card& card) {
    card.Title("unlock_list")
        .Body(ui::Column().Named("Items").Bind(m_Items).Wide(),
              ui::TextButton().Named("Cheers").Bind(m_Button).OnClick(*this, [this] { Close(); }));
}

void ExpansionUnlockedDialog::UpdateContext() {
    // Built anew each time, also when the screen turns, so that no line is there twice.
    // What goes stays until the frame ends, so it is hidden at once.
    for (Node* line : m_Items->Children()) line->SetActive(false);
    m_Items->DestroyChildren();
    m_Button->SetCaption(Lang::GetString("bt_cheers"));
    const Data::ExpansionItem* area = FindArea(m_AreaID);
    if (!area) return;
    bool first = true;
    for (const std::string& kind : area->content) {
        if (!first) ui::Divider().Named("Divider").AddTo(*m_Items);
        first = false;
        Node& line = ContentLine(kind).AddTo(*m_Items);
        Images::GetImage(ui::Element::Part<Image>(*line.Find("Picture")), kind);
    }
    m_Items->SetActive(!area->content.empty());
}

std::vector<std::string> ExpansionUnlockedDialog::ListedKinds() const {
    std::vector<std::string> kinds;
    for (const Node* child : m_Items->Children()) {
        if (child->IsActiveSelf() && child->Name() != "Divider") kinds.push_back(child->Name());
    }
    return kinds;
}

// ---- Announcing

void AreaUnlockAnnouncer::Update() {
    const auto& level = Port<LoadedBoard>::Get();
    Board* board = level ? level->GetLoadedBoard() : nullptr;
    if (board != m_Board.Get()) {
        m_Unlocks.Disconnect();
        m_Board = board;
        m_Listening = false;
    }
    if (!board || m_Listening) return;
    const auto& status = Port<LevelImportStatus>::Get();
    if (!status || !status->IsLevelLoaded()) return;
    m_Unlocks = board->Grid().evAreaUnlocked.Connect(*this, [](int area) {
        if (!InFriendValley()) DialogManager::Open(ShowExpansionUnlockedDialog{area});
    });
    m_Listening = true;
}

}  // namespace quoffles
