#pragma once

#include <QCoroTask>
#include <functional>

class Page;
class TextEditingController;

// Password recovery by e-mail, as the sign-in and profile pages offer it: asks for the address in
// the question dialog (its field edits `recoveryText`, which the page keeps between openings),
// and when confirmed sends it as the page's operation (its loading state on meanwhile); then
// confirms the sending, or shows the failure in the snack bar. Ends quietly when `page` goes
// meanwhile.
QCoro::Task<> recoverPassword(Page* page, TextEditingController* recoveryText);
