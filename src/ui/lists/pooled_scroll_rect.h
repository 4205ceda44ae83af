#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/scroll_view.h"

namespace quoffles {

/// One cell of a PooledScrollRect: a copy of its template that shows the item `DataSourceIndex`, or is free.
class PooledCell final : public Component {
public:
    /// -1 while free.
    int DataSourceIndex = -1;
    /// Where the cell's top left corner lies in the grid, from the content's top left, y growing downward.
    float PosX = 0;
    float PosY = 0;
    /// What the data source fills. A template may set it; else the typed rect takes its T from the node.
    Handle<Component> mainEntity;

    /// Moves the cell to (`posX`, `posY`); the pivot's distance from the cell's top left corner is given.
    void ChangePos(float posX, float posY, float pivotSizeX, float pivotSizeY);

    /// None while unset. Throws std::logic_error when it is of another type.
    template <class T>
    T* GetMainEntity() const {
        Component* entity = mainEntity.Get();
        if (!entity) return nullptr;
        if (T* typed = dynamic_cast<T*>(entity)) return typed;
        throw std::logic_error("The main entity of cell '" + GetNode().Name() + "' is of another type");
    }
};

/// Where a PooledScrollRect's items come from.
class IPooledDataSource {
public:
    virtual int GetItemCount() = 0;
    /// Once, when the cell is made.
    virtual void OnCreateCell(PooledCell& cell) = 0;
    /// Once, before the cell is destroyed.
    virtual void OnDestroyCell(PooledCell& cell) = 0;
    /// Whenever the cell is given the item `index`.
    virtual void SetCell(PooledCell& cell, int index) = 0;

protected:
    ~IPooledDataSource() = default;
};

/// How a PooledScrollRect makes its cells: `build` fills a fresh node, which the rect gives a box of `size`
/// and a PooledCell.
struct PooledCellTemplate {
    std::function<void(Node&)> build;
    Vec2 size{100, 100};
    /// Of every cell, as a box's pivot: (0, 1) is its top left corner.
    Vec2 pivot{0.5F, 0.5F};
    std::string name = "Cell";
};

/// A scroll view over a grid of any number of items that keeps cells only for those in view, and gives the
/// cells that leave it to the items that come in. A vertical grid has `gridSize` cells a row and grows
/// downward; a horizontal one has `gridSize` a column and grows to the right. Cells are made only when no
/// free one is left, so there are about as many as fit into the viewport, and a line more.
///
///     auto& list = node.Add<PooledScrollRect>(PooledCellTemplate{build, {100, 50}}, true, 3);
///     list.AddContent();
///     list.Init(source, owner);
///     ... the items changed: list.Sync(false);
class PooledScrollRect : public ScrollView {
public:
    PooledScrollRect(PooledCellTemplate cellTemplate, bool verticalGrid = true, int gridSize = 1);
    ~PooledScrollRect() override;

    /// Between rows (vertical) and between columns (horizontal), in interface units.
    void SetSpacing(int vertical, int horizontal);

    /// Drops the cells there are, and shows the items of `source`, which lives as long as `owner`.
    void Init(IPooledDataSource& source, const Object& owner);
    /// After the number of items or the items changed: every cell is given its item afresh. Without
    /// `resetPosition` the view stays where it is.
    void Sync(bool resetPosition);
    /// Frees the cells that left the view and gives the items that came in a cell.
    void Refresh();
    /// Sizes the content for the items; tells whether the size changed.
    bool CalcSize();
    void ChangeSize(float width, float height);
    /// Destroys every cell, telling the data source first, and scrolls to the top left.
    void ClearCells();
    void ResetNormalizedPosition();
    /// The top left corner of item `index` in the grid, y growing downward.
    Vec2 GetCellPos(int index) const;

    const std::vector<Handle<PooledCell>>& CellList() const { return m_CellList; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    /// Made once, when the cell is; the typed rect takes its entity here.
    virtual void PrepareCell(PooledCell&) {}

private:
    bool IsVisible(Vec2 content, float posX, float posY) const;
    PooledCell& TakeFreeCell();
    void Free(PooledCell& cell);
    IPooledDataSource* Source() const { return m_DataSource.Get(); }

    PooledCellTemplate m_CellTemplate;
    bool m_IsVerticalGrid;
    int m_GridSize;
    int m_VerticalSpacing = 0;
    int m_HorizontalSpacing = 0;
    Handle<IPooledDataSource> m_DataSource;
    std::vector<Handle<PooledCell>> m_CellList;
    Vec2 m_TemplateSize;
    Vec2 m_PivotSize;
    Vec2 m_ContentSize;
    Connection m_Scrolled;
};

/// A PooledScrollRect that is its own data source, from four callbacks on the cells' main entity T.
template <class T>
class TypedPooledScrollRect final : public PooledScrollRect, private IPooledDataSource {
public:
    using PooledScrollRect::PooledScrollRect;

    /// `onCreate` and `onDestroy` may be empty.
    void Init(std::function<int()> itemCount, std::function<void(T&, int)> setCell,
              std::function<void(T&)> onCreate = {}, std::function<void(T&)> onDestroy = {}) {
        m_ItemCount = std::move(itemCount);
        m_SetCell = std::move(setCell);
        m_OnCreate = std::move(onCreate);
        m_OnDestroy = std::move(onDestroy);
        PooledScrollRect::Init(*this, *this);
    }

private:
    int GetItemCount() override { return m_ItemCount ? m_ItemCount() : 0; }
    void OnCreateCell(PooledCell& cell) override { Call(m_OnCreate, cell); }
    void OnDestroyCell(PooledCell& cell) override { Call(m_OnDestroy, cell); }
    void SetCell(PooledCell& cell, int index) override {
        if (T* entity = cell.GetMainEntity<T>(); entity && m_SetCell) m_SetCell(*entity, index);
    }
    void PrepareCell(PooledCell& cell) override {
        if (!cell.mainEntity) {
            if (T* entity = cell.GetNode().template Get<T>()) cell.mainEntity = Handle<Component>(*entity);
        }
    }

    static void Call(const std::function<void(T&)>& callback, PooledCell& cell) {
        if (T* entity = cell.GetMainEntity<T>(); entity && callback) callback(*entity);
    }

    std::function<int()> m_ItemCount;
    std::function<void(T&, int)> m_SetCell;
    std::function<void(T&)> m_OnCreate;
    std::function<void(T&)> m_OnDestroy;
};

}  // namespace quoffles
