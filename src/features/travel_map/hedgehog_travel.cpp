/*
 * Builds the hedgehog of the travel map, dresses him from the saved record and sets off his idles.
 * AddTo assembles the view and the model and fills the handles that Load and Update rely on. Load
 * runs at the start and can be called again, while Update counts down to the next idle.
 */
#include "features/travel_map/hedgehog_travel.h"

#include <stdexcept>

#include "core/storage/save_path.h"
#include "engine/animation/animator.h"
#include "engine/data/json.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/box.h"
#include "engine/widgets/stage_view.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/hedgehog/hedgehog_puppet.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

/// All of him, standing, in the stage's world units.
constexpr Rect kFrame{{-0.4f, -0.08f}, {0.4f, 0.72f}};

}  // namespace

HedgehogTravel& HedgehogTravel::AddTo(Node& parent, float size) {
    StageView& view = AddWidget<StageView>(parent, "Hedgehog");
    view.GetBox().SetSize({size, size});
    view.SetFrame(kFrame);
    view.SetTapTarget(false);
    Node& model = BuildHedgehogModel(view.Content());
    // A model without a puppet is accepted and keeps its view, unlike one without an animator or
    // clothes, which is refused below.
    if (HedgehogPuppet* puppet = model.Get<HedgehogPuppet>())
        puppet->SetView(HedgehogPuppet::View::Front, false);
    HedgehogTravel& hedgehog = model.Add<HedgehogTravel>();
    hedgehog.m_Animator = model.Get<Animator>();
    hedgehog.m_Clothes = model.Get<HedgehogClothes>();
    if (!hedgehog.m_Animator || !hedgehog.m_Clothes)
        throw std::logic_error("The travel map's hedgehog lacks his parts");
    return hedgehog;
}

void HedgehogTravel::Start() {
    Load();
}

void HedgehogTravel::Load() {
    m_Clothes->ClearClothes();
    try {
        const std::string path = Utils::ToSavePath(SF_HEDGEHOG);
        // The clothes are already off here, so with no record he stands undressed.
        if (!FileCrypt::Exists(path)) return;
        const Json json = Json::Parse(FileCrypt::ReadAllText(path));
        for (const char* slot : {"vest", "hat", "boots"}) {
            const Json* worn = json.Find(slot);
            // A slot that is missing or not text is passed over, and the ones after it are still
            // put on.
            if (!worn || !worn->IsText()) continue;
            if (const std::string& kind = worn->AsText(); !kind.empty()) m_Clothes->SetClothes(kind);
        }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A record that cannot be read leaves him as far as he got, and is not worth a report here: the own
        // valley reads the same record and reports it.
    }
}

void HedgehogTravel::Update() {
    // A negative delay turns the idles off until someone sets it to 0 or more.
    if (idleDelay < 0) return;
    idleDelay -= Time::Delta();
    if (idleDelay >= 0) return;
    Random& random = Service<Random>();
    // This must replace the negative remainder: a delay of 0.01 less a frame of 0.03 leaves -0.02,
    // and the check at the top would then stop the idles for good.
    idleDelay = static_cast<float>(random.Range(2, 4));
    // The type is set before the trigger, so that the idle starts with the one just drawn.
    m_Animator->Set(Hedgehog::kIdleType, static_cast<float>(random.Range(0, 2)));
    m_Animator->SetTrigger(Hedgehog::kIdle);
}

}  // namespace quoffles
