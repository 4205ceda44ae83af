#include "ui/lists/pooled_scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace quoffles {

void PooledCell::ChangePos(float posX, float posY, float pivotSizeX, float pivotSizeY) {
    PosX = posX;
    PosY = posY;
    GetNode().Require<Box>().SetAnchoredPosition({pivotSizeX + posX, -posY - pivotSizeY});
}

PooledScrollRect::PooledScrollRect(PooledCellTemplate cellTemplate, bool verticalGrid, int gridSize)
    : ScrollView(verticalGrid ? kVertical : kHorizontal),
      m_CellTemplate(std::move(cellTemplate)),
      m_IsVerticalGrid(verticalGrid),
      m_GridSize(std::max(gridSize, 1)) {}

PooledScrollRect::~PooledScrollRect() = default;

void PooledScrollRect::SetSpacing(int vertical, int horizontal) {
    m_VerticalSpacing = vertical;
    m_HorizontalSpacing = horizontal;
}

void PooledScrollRect::OnEnable() {
    ScrollView::OnEnable();
    m_TemplateSize = m_CellTemplate.size;
    m_PivotSize = {m_CellTemplate.pivot.x * m_TemplateSize.x,
                   (1 - m_CellTemplate.pivot.y) * m_TemplateSize.y};
}

void PooledScrollRect::OnDestroy() {
    // The cells go with the content; the data source still hears of each.
    m_Scrolled.Disconnect();
    for (const Handle<PooledCell>& cell : m_CellList) {
        if (cell && Source()) Guarded([&] { Source()->OnDestroyCell(*cell); });
    }
    m_CellList.clear();
    ScrollView::OnDestroy();
}

void PooledScrollRect::Init(IPooledDataSource& source, const Object& owner) {
    ClearCells();
    m_DataSource = Handle<IPooledDataSource>(source, owner);
    m_Scrolled = evScrolled.Connect(*this, [this](Vec2) { Refresh(); });
    CalcSize();
    Refresh();
}

void PooledScrollRect::ClearCells() {
    m_Scrolled.Disconnect();
    if (HasContent()) ResetNormalizedPosition();
    for (const Handle<PooledCell>& cell : m_CellList) {
        if (!cell) continue;
        if (Source()) Source()->OnDestroyCell(*cell);
        cell->GetNode().Destroy();
    }
    m_CellList.clear();
}

bool PooledScrollRect::CalcSize() {
    const int count = Source() ? Source()->GetItemCount() : 0;
    Vec2 size;
    if (count > 0) {
        const int lines = (count + m_GridSize - 1) / m_GridSize;
        const int across = std::min(count, m_GridSize);
        const int columns = m_IsVerticalGrid ? across : lines;
        const int rows = m_IsVerticalGrid ? lines : across;
        size = {
            m_TemplateSize.x * static_cast<float>(columns) +
                static_cast<float>(m_HorizontalSpacing * (columns - 1)),
            m_TemplateSize.y * static_cast<float>(rows) + static_cast<float>(m_VerticalSpacing * (rows - 1))};
    }
    if (Content().Size() == size) return false;
    ChangeSize(size.x, size.y);
    return true;
}

void PooledScrollRect::ChangeSize(float width, float height) {
    m_ContentSize = {width, height};
    Content().SetAnchors(Spot::kTopLeft, Spot::kTopLeft).SetPivot(Spot::kTopLeft).SetSizeDelta(m_ContentSize);
}

Vec2 PooledScrollRect::GetCellPos(int index) const {
    const int column = m_IsVerticalGrid ? index % m_GridSize : index / m_GridSize;
    const int row = m_IsVerticalGrid ? index / m_GridSize : index % m_GridSize;
    return {(m_TemplateSize.x + static_cast<float>(m_HorizontalSpacing)) * static_cast<float>(column),
            (m_TemplateSize.y + static_cast<float>(m_VerticalSpacing)) * static_cast<float>(row)};
}

bool PooledScrollRect::IsVisible(Vec2 content, float posX, float posY) const {
    // The viewport is taken afresh, so a view that is resized or filled early shows the right cells.
    const Vec2 view = Viewport().Size();
    const float left = content.x + posX;
    const float top = posY - content.y;
    return 0 < left + m_TemplateSize.x && left < view.x && 0 < top + m_TemplateSize.y && top < view.y;
}

void PooledScrollRect::Free(PooledCell& cell) {
    cell.DataSourceIndex = -1;
    cell.GetNode().SetActive(false);
}

PooledCell& PooledScrollRect::TakeFreeCell() {
    for (const Handle<PooledCell>& cell : m_CellList) {
        if (cell && cell->DataSourceIndex == -1) {
            cell->GetNode().SetActive(true);
            return *cell;
        }
    }
    Node& node = Content().GetNode().AddChild(m_CellTemplate.name, m_CellTemplate.build);
    node.GetOrAdd<Box>()
        .SetAnchors(Spot::kTopLeft, Spot::kTopLeft)
        .SetPivot(m_CellTemplate.pivot)
        .SetSizeDelta(m_TemplateSize);
    PooledCell& cell = node.GetOrAdd<PooledCell>();
    m_CellList.emplace_back(cell);
    PrepareCell(cell);
    if (Source()) Source()->OnCreateCell(cell);
    return cell;
}

void PooledScrollRect::Refresh() {
    IPooledDataSource* source = Source();
    if (!source || !HasContent()) return;
    const Vec2 content = Content().AnchoredPosition();
    const int count = source->GetItemCount();
    for (const Handle<PooledCell>& cell : m_CellList) {
        if (cell && cell->DataSourceIndex != -1 && !IsVisible(content, cell->PosX, cell->PosY)) Free(*cell);
    }
    for (int index = 0; index < count; ++index) {
        const Vec2 at = GetCellPos(index);
        if (!IsVisible(content, at.x, at.y)) continue;
        const bool shown = std::ranges::any_of(m_CellList, [index](const Handle<PooledCell>& cell) {
            return cell && cell->DataSourceIndex == index;
        });
        if (shown) continue;
        PooledCell& cell = TakeFreeCell();
        cell.ChangePos(at.x, at.y, m_PivotSize.x, m_PivotSize.y);
        source->SetCell(cell, index);
        cell.DataSourceIndex = index;
    }
}

void PooledScrollRect::Sync(bool resetPosition) {
    if (!Source()) return;
    if (resetPosition) ResetNormalizedPosition();
    CalcSize();
    for (const Handle<PooledCell>& cell : m_CellList) {
        if (cell) Free(*cell);
    }
    Refresh();
}

void PooledScrollRect::ResetNormalizedPosition() {
    ScrollToStart();
}

}  // namespace quoffles
