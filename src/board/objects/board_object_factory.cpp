/*
 * Builds a board object around its record in a fixed order. BoardObjectKinds picks a maker by the
 * kind's prefix, and the maker goes through the factory's Create, which makes the node with its
 * layers, adds the component and passes both to Setup. Setup fills in record, size and position
 * before it attaches the pictures and the board, so that OnCreate finds all of them in place.
 */
#include "board/objects/board_object_factory.h"

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "board/objects/object_pictures.h"
#include "engine/base/port.h"
#include "engine/scene/node.h"

namespace quoffles {

Node& BoardObjectFactory::MakeNode(const LevelObject& record, bool withCollisionLayer) {
    Node& node = m_Parent.AddChild(record.kind.ToString());
    // Setup finds the layers by index, 0 for the pictures and 1 for the outline, so this order
    // must stay.
    node.AddChild("Pictures");
    if (withCollisionLayer) node.AddChild("Outline");
    return node;
}

void BoardObjectFactory::Setup(BoardObject& object, LevelObjectPtr record, Cell offset,
                               std::optional<Vec2i> size, bool realUseOffset,
                               std::string_view overriddenAnimation) {
    object.m_LevelObject = std::move(record);
    object.m_ValleyMode = m_Mode;
    const std::string_view kind = object.Kind();
    if (size) {
        object.m_Size = *size;
        object.AddSubObject(offset.x, offset.y, size->x, size->y, realUseOffset);
    } else {
        object.m_Size = (m_Art ? m_Art->GetSize(kind) : std::nullopt).value_or(Vec2i(1, 1));
    }
    // The level's shared record moves too: (10, 10) with an offset of (2, 1) becomes (8, 9).
    object.SetPosition(realUseOffset ? object.Position() : object.Position() - offset);
    object.m_Offset = offset;
    object.m_RealUseOffset = realUseOffset;

    Node& node = object.GetNode();
    object.m_VisualLayer = node.Child(0);
    if (node.ChildCount() > 1) {
        object.m_CollisionLayer = node.Child(1);
        // Whole-number halves of the size as flipped: 4 by 2 gives (1, 0), 1 by 1 gives (-1, -1).
        const Vec2i half = object.Size() / 2 - 1;
        object.m_CollisionLayer->SetPosition(-Isometric::PosToScreen(Vec2(half)));
    }
    object.ResetVisualLayerPosition(false);

    if (ObjectPictures* pictures = Port<ObjectPictures>::Get().Get()) {
        const std::string_view clipsOf = overriddenAnimation.empty() ? kind : overriddenAnimation;
        pictures->Attach(*object.m_VisualLayer, object, m_Art ? m_Art->GetAnimations(clipsOf) : nullptr);
    }
    m_Board.Attach(object);
    object.OnCreate();
    object.UpdateTransform();
}

BoardObject* BoardObjectKinds::Create(BoardObjectFactory& factory, LevelObjectPtr record) const {
    // A kind without "_" is looked up whole.
    const auto maker = m_Makers.find(PrefixOf(record->kind));
    return maker == m_Makers.end() ? nullptr : &maker->second(factory, std::move(record));
}

}  // namespace quoffles
