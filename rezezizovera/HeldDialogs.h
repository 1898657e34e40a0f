#pragma once
#include "DialogService.h"
#include <QList>
#include <memory>

// While bets from the main program are being handled the sender is waiting for the
// answer, so a box that only informs (message, warning, error: one OK button) must
// not hold it. A hold keeps such boxes back; show() puts them up once the answer is
// gone. Questions still go straight through, since the handling needs the answer.
class DialogHold {
public:
    struct Held {
        Dialogs::Shown dialog;
        Dialogs::Icon icon;
    };

    DialogHold();    // a hold inside a hold adds nothing: the outer one keeps the boxes
    ~DialogHold();   // ends the hold; boxes not taken are shown then
    DialogHold(const DialogHold &) = delete;
    DialogHold &operator=(const DialogHold &) = delete;

    // Ends the hold and hands over the boxes kept back, in order.
    QList<Held> release();

    static void show(const QList<Held> &boxes);

private:
    class Service;
    Service *m_service = nullptr;   // owned by the dialog layer while the hold lasts
};
