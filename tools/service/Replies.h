#pragma once

#include <string>
#include <vector>

#include "service/Database.h"

namespace service {

enum class Columns { AsAttributes, AsElements };

/// A document with an element of that name for each row.
std::string RowsAsXml(const char* root, const char* name, const std::vector<Database::Row>& rows,
                      Columns columns = Columns::AsAttributes);
/// The text's root element, without a declaration. Throws a BadRequest when it is not well-formed.
std::string CheckedXml(const std::string& text);

}  // namespace service
