#pragma once
#include <QObject>

// The start-up check of the database file: when it cannot be opened the player is
// told why and the program ends before it can be used.
class TMainDataMod : public QObject {
    Q_OBJECT
public:
    static constexpr const char *ConnectionName = "TMainDataMod";

    explicit TMainDataMod(QObject *parent = nullptr);
    // Rewrites the first-run paths of conf.ini at every exit.
    ~TMainDataMod() override;

    // False when the database could not be opened (the message was shown).
    bool DataModuleCreate();
};
