/*
 * Reads and sets the values and checked states of form fields, and submits forms.
 */
#include <emscripten/val.h>

#include "page/fields.h"
#include "page/web/nodes.h"

using emscripten::val;

namespace page {

std::string fieldValue(Element field) {
  val v = web::nodeOf(field)["value"];
  // An element without a string value reads as empty.
  return v.isString() ? v.as<std::string>() : std::string();
}

void setFieldValue(Element field, std::string_view value) { web::nodeOf(field).set("value", std::string(value)); }

// Unlike submit, requestSubmit runs validation and fires the submit event, so addSubmitListener's
// listeners hear it.
void submitForm(Element form) { web::nodeOf(form).call<void>("requestSubmit"); }

bool fieldChecked(Element box) { return web::nodeOf(box)["checked"].isTrue(); }
void setFieldChecked(Element box, bool checked) { web::nodeOf(box).set("checked", checked); }

}  // namespace page
