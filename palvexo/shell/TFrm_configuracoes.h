#pragma once
#include <QWidget>

class FileList;
class FolderList;
class QComboBox;
class QLabel;
class QLineEdit;
namespace Controls {
class Button;
}

// The appearance settings: the skin and the wallpaper of the main window, kept in
// conf.ini (initialskin, initialImage, tipo).
class TFrm_configuracoes : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_configuracoes(QWidget *owner = nullptr);

    FolderList *dlb_skin;
    FileList *flb_skin;
    Controls::Button *Button2;
    FolderList *dlb_papelparede;
    FileList *flb_papelparede;
    Controls::Button *Button1;
    QLabel *Image2;
    QComboBox *ComboBox1;
    QComboBox *DriveComboBox1;
    QLineEdit *Edit1;

    void FormCreate();
    void flb_papelparedeClick();
    void Image2Click() { flb_papelparedeClick(); }
    void ComboBox1Click();
    void Button1Click();
    void Button2Click();

    // The file shown in the preview; empty when none.
    QString previewFile() const { return m_preview; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool preview(const QString &file);
    QString m_preview;
};
