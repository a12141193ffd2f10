#pragma once

#include <QCoroTask>
#include <functional>

class QWidget;
class TextEditingController;

// Password recovery by e-mail, as the sign-in and profile pages offer it: asks for the address in
// the question dialog (its field edits `recoveryText`, which the page keeps between openings),
// and when confirmed sends it with `setLoading` flipped around the request; then confirms the
// sending, or shows the failure in the snack bar. Ends quietly when `page` goes meanwhile.
QCoro::Task<> recoverPassword(
    QWidget* page, TextEditingController* recoveryText, std::function<void(bool loading)> setLoading);
