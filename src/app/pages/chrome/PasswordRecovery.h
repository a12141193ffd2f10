#pragma once

#include <QCoroTask>
#include <functional>

class Page;
class QString;
class TextEditingController;

// Sends a recovery request for an e-mail address.
using RecoveryRequest = std::function<QCoro::Task<>(QString email)>;

// Password recovery by e-mail, as the sign-in and profile pages offer it: asks for the address in
// the question dialog (its field edits `recoveryText`, which the page keeps between openings),
// and when confirmed sends it through `request` as the page's operation (its loading state on meanwhile);
// then confirms the sending, or shows the failure in the snack bar. Ends quietly when `page` goes meanwhile.
QCoro::Task<> recoverPassword(Page* page, TextEditingController* recoveryText, RecoveryRequest request);
