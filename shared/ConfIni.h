#pragma once
#include <QString>

// conf.ini of the program folder, section CONEXAO, shared by both programs.
namespace ConfIni {

inline constexpr const char *Section = "CONEXAO";

struct Settings {
    bool first = false;
    QString database;
    QString skins;
    QString images;
    QString initialskin;
    QString initialimage;
    QString tipo;
};

QString path();                 // program folder + "conf.ini"
Settings read();                // missing file or key: false / empty
// Why conf.ini, which is there, cannot be read (what read() then gives is all empty);
// empty when it reads, or when there is none.
QString readProblem();
// The database password lives in conf.ini (key Password) and nowhere else.
QString databasePassword();

// Sets database, images and skins to the program folder's own paths and First to 0;
// initialskin, initialimage and tipo keep their values.
void WriteFirstRunSettings();

} // namespace ConfIni
