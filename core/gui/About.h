#pragma once
// The about box: the program's name, version and date, the maker's web
// page, and the list of the nodes the program controls.

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace vaskor {

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // The address the web link opens.
    static QString defaultWebPage();
    // The address as the link opens it, for http and https addresses only;
    // an empty URL for anything else (a file, a share, another scheme).
    static QUrl webPageUrl(const QString& address);
    void setWebPage(const QString& address);
    QString webPage() const { return webPage_; }

    // The "Controlled nodes" page's text.
    static QString controlledNodesText();

    QLabel* Image1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QPlainTextEdit* Memo1;
    QPushButton* OKButton;

public slots:
    void CommentsClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString webPage_;
};

}  // namespace vaskor
