#pragma once

#include "core/data/data_registry.h"

namespace quoffles {

/// Gives a table these rows in place of the shipped ones, until the engine ends.
template <class Table>
const Table& UseTable(std::string_view rows) {
    DataRegistry::Adopt<Table>([=](Data::DataTable& table) { table.Read(Json::Parse(rows)); });
    return DataRegistry::Get<Table>();
}

}  // namespace quoffles
