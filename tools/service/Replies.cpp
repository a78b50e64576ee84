/*
 * Turns database rows into XML through pugixml, which escapes their values, and parses uploaded
 * XML to print it anew in compact form.
 */
#include "service/Replies.h"

#include <pugixml.hpp>
#include <sstream>

#include "service/Form.h"

namespace service {
namespace {

std::string Print(const pugi::xml_node& element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

std::string RowsAsXml(const char* root, const char* name, const std::vector<Database::Row>& rows, Columns columns) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child(root);
    for (const Database::Row& row : rows) {
        pugi::xml_node element = list.append_child(name);
        // A row is a map, so the columns come out in the alphabetical order of their names, not in
        // that of the SELECT.
        for (const auto& [column, value] : row) {
            if (columns == Columns::AsAttributes) {
                element.append_attribute(column.c_str()) = value.c_str();
            } else {
                element.append_child(column.c_str()).text() = value.c_str();
            }
        }
    }
    return Print(list);
}

std::string CheckedXml(const std::string& text) {
    pugi::xml_document document;
    // An empty text fails here as well, since pugixml demands a root element.
    if (!document.load_string(text.c_str())) throw BadRequest("the document is not XML");
    return Print(document.document_element());
}

}  // namespace service
