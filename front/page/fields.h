#pragma once
// The value of a text field (or a list or text area), a check box's state,
// and sending a form.
#include <string>
#include <string_view>

#include "page/document.h"

namespace page {

std::string fieldValue(Element field);
void setFieldValue(Element field, std::string_view value);
// Sends the form as its submit button would: its submit listeners run.
void submitForm(Element form);
bool fieldChecked(Element box);
void setFieldChecked(Element box, bool checked);

}  // namespace page
