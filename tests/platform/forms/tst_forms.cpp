/*
 * Drives the form layer with real Qt events and checks what its windows do with keys, closing,
 * modal results, popup menus, dragging and exceptions. Small sample forms override the hooks,
 * count the calls and let a test choose the answers. Modal calls block, so a test queues its
 * action on a zero timer, which fires once the modal loop is running, and then checks the value
 * returned. Message boxes are answered by ScriptedPrompts while one exists; otherwise the real box
 * opens. The tests run under the Application object made in main, which has to exist before any
 * window.
 */
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/WindowDrag.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <stdexcept>

using namespace zforms;

namespace {

// A screen with one edit: F6 is the window's, Enter in the edit is swallowed.
class SampleForm : public Form {
public:
    SampleForm() {
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName("EdNome");
        layout->addWidget(edit);
    }
    QLineEdit *edit;
    // The counters tell how often a hook ran, so a key previewed twice shows up as 2 and not just
    // as a key that was handled.
    int f6 = 0;
    int f9 = 0;
    int enters = 0;
    // Tests change these switches between attempts to close the same window; the hooks read them
    // at the time of each call.
    bool allowClose = true;
    bool throwOnCloseQuery = false;
    CloseAction action = CloseAction::Hide;
    int closes = 0;
    int shows = 0;

protected:
    // Setting key to 0 consumes the key, so the focused control doesn't get it. F9 is only counted
    // and keeps its value, which lets it travel on to the edit and back to the window.
    void FormKeyDown(int &key, Qt::KeyboardModifiers) override {
        if (key == Qt::Key_F9)
            ++f9; // seen, not consumed
        if (key == Qt::Key_F6) {
            ++f6;
            key = 0;
        } else if (key == Qt::Key_Escape) {
            // Goes through the ordinary closing path, so the close query may still refuse.
            Close();
            key = 0;
        }
    }
    // The counterpart for typed characters: a null QChar swallows the character. Enter arrives
    // here as a carriage return.
    void FormKeyPress(QChar &key) override {
        if (key == QChar('\r')) {
            ++enters;
            key = QChar();
        } else if (key == QChar('x')) {
            key = QChar();
        }
    }
    void FormShow() override { ++shows; }
    bool FormCloseQuery() override {
        if (throwOnCloseQuery)
            throw std::runtime_error("Tabela bloqueada por outro usuário");
        return allowClose;
    }
    // Runs only after the close query has agreed, so closes counts accepted attempts and not
    // refused ones. The action handed back decides whether the window hides, stays or is deleted.
    void FormClose(CloseAction &a) override {
        ++closes;
        a = action;
    }
};

// F2 opens a nested modal screen and leaves the key unconsumed, so the edit ignores it and
// Qt hands it on to the window after the nested loop has closed.
class OpensNestedOnF2 : public Form {
public:
    OpensNestedOnF2() {
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
    QLineEdit *edit;
    int f2 = 0;

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers) override {
        if (key != Qt::Key_F2)
            return;
        ++f2;
        SampleForm nested;
        // Queued before ShowModal because that call blocks. The timer fires inside the nested loop
        // and its Esc closes the nested window; without it the test would hang there.
        QTimer::singleShot(0, &nested, [&] { QTest::keyClick(nested.edit, Qt::Key_Escape); });
        nested.ShowModal();
    }
};

// Throws from a key press: Qt Widgets, built without exception cleanup, would leave its own
// copy of a mouse event unreleased when the exception unwinds through it.
class ThrowingWidget : public QWidget {
protected:
    void keyPressEvent(QKeyEvent *) override {
        throw std::runtime_error("Tabela bloqueada por outro usuário");
    }
};

// A window whose lists have popup menus the three ways the screens give them: the grid's own
// actions, a list that asks for one, and the window's own menu for a grid without one.
class ListsForm : public Form {
public:
    ListsForm() {
        auto *layout = new QVBoxLayout(this);
        auto *model = new QStandardItemModel(6, 2, this);
        // Six rows leave room for a current row that is neither the first nor the last.
        for (int r = 0; r < 6; ++r)
            model->setItem(r, 0, new QStandardItem(QString("linha %1").arg(r)));
        for (const char *name : {"GradeComAcoes", "ListaComPedido", "GradeSemMenu"}) {
            // The cast gives both branches a common type, since pointers to QListView and
            // QTableView don't convert to each other.
            QAbstractItemView *view = QByteArray(name) == "ListaComPedido"
                                          ? static_cast<QAbstractItemView *>(new QListView(this))
                                          : new QTableView(this);
            view->setObjectName(name);
            view->setModel(model);
            // Row 3 is made current so that a menu opened at the top of the list, or at the mouse,
            // would be seen to be in the wrong place.
            view->setCurrentIndex(model->index(3, 0));
            layout->addWidget(view);
        }
        auto *grid = findChild<QAbstractItemView *>("GradeComAcoes");
        grid->addAction(new QAction("Alterar", grid));
        // With this policy Qt builds the popup from the view's own actions and no code of the form
        // runs.
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *list = findChild<QAbstractItemView *>("ListaComPedido");
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &p) {
            // The menu is reused, so its old entries are cleared before each request or they would
            // pile up.
            listMenu.clear();
            listMenu.addAction("Novo");
            // exec blocks in a loop of its own until the menu closes, unlike the popup call for
            // the window's menu.
            listMenu.exec(list->mapToGlobal(p));
        });
        windowMenu.addAction("Copiar Movimentação");
        resize(400, 600);
    }
    // Held as members because popup returns at once: a local menu would be destroyed before it
    // could be used.
    QMenu listMenu, windowMenu;

protected:
    // GradeSemMenu keeps the default policy and doesn't handle the event, so Qt passes it up to
    // the parent window, which ends here.
    void contextMenuEvent(QContextMenuEvent *event) override {
        windowMenu.popup(event->globalPos());
    }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void keyPreviewSeesKeysBeforeControls() {
        SampleForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.edit->setFocus();
        QTest::keyClicks(form.edit, "abxc");
        // The key press for x was withheld before the edit could insert it, while its neighbours
        // went through unchanged.
        QCOMPARE(form.edit->text(), QString("abc")); // 'x' swallowed by the window
        QTest::keyClick(form.edit, Qt::Key_F6);
        QCOMPARE(form.f6, 1);
        QTest::keyClick(form.edit, Qt::Key_Return);
        QCOMPARE(form.enters, 1);
        // The edit ignores F9 and Qt hands it on to the window: still one preview.
        QTest::keyClick(form.edit, Qt::Key_F9);
        QCOMPARE(form.f9, 1);
        QTest::keyClick(form.edit, Qt::Key_F9);
        QCOMPARE(form.f9, 2);
        QCOMPARE(form.shows, 1);
    }

    // The unconsumed F2 reaches the window a second time after the nested form has closed, and by
    // then the nested Esc has been previewed as well. Remembering just the latest key would
    // therefore not be enough to recognise F2 as already seen.
    void keyHandedOnAfterANestedModalLoopIsPreviewedOnce() {
        OpensNestedOnF2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.edit->setFocus();
        QTest::keyClick(form.edit, Qt::Key_F2);
        QCOMPARE(form.f2, 1);
        // A second real press must count again, so recognising a key that was handed on must not
        // block later ones.
        QTest::keyClick(form.edit, Qt::Key_F2);
        QCOMPARE(form.f2, 2);
    }

    // Keys made one after the other in the same place share their event's address: a key the
    // edit took, then Esc sent to the window itself, is a new key to preview (the window
    // closes), not the first one handed on.
    void aKeyAtTheAddressOfADeliveredOneIsPreviewed() {
        SampleForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.edit->setFocus();
        // The receivers differ on purpose: the first key is taken by the edit and never handed on,
        // and the second goes straight to the window.
        const std::pair<QWidget *, Qt::Key> keys[] = {{form.edit, Qt::Key_A},
                                                      {&form, Qt::Key_Escape}};
        for (const auto &[receiver, key] : keys) {
            // Built afresh in each pass of the loop, usually in the same stack slot, so the two
            // events can't be told apart by address.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                            key == Qt::Key_A ? QStringLiteral("a") : QString());
            QApplication::sendEvent(receiver, &press);
        }
        QCOMPARE(form.edit->text(), QString("a"));
        QCOMPARE(form.closes, 1);
        QVERIFY(!form.isVisible());
    }

    // The same x that is swallowed when preview is on must now reach the edit.
    void keyPreviewOffLeavesKeysToControls() {
        SampleForm form;
        form.SetKeyPreview(false);
        form.show();
        form.edit->setFocus();
        QTest::keyClicks(form.edit, "x");
        QCOMPARE(form.edit->text(), QString("x"));
        QCOMPARE(form.f6, 0);
    }

    void showModalReturnsTheModalResult() {
        SampleForm form;
        // Setting a result while the loop runs is what closes the window; ShowModal then returns
        // that value.
        QTimer::singleShot(0, &form, [&] { form.SetModalResult(mrOk); });
        QCOMPARE(form.ShowModal(), int(mrOk));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.closes, 1);
    }

    void escClosesModalWithCancel() {
        SampleForm form;
        QTimer::singleShot(0, &form, [&] { QTest::keyClick(form.edit, Qt::Key_Escape); });
        // Esc calls Close without choosing a result, and a modal window closed that way reports
        // mrCancel.
        QCOMPARE(form.ShowModal(), int(mrCancel));
    }

    void closeQueryRefusalKeepsTheWindowOpen() {
        SampleForm form;
        form.allowClose = false;
        bool stillOpen = false;
        QTimer::singleShot(0, &form, [&] {
            // Runs inside the modal loop. A failed check leaves only this lambda, so the outcome
            // that matters is also kept in stillOpen and tested after ShowModal.
            QVERIFY(!form.Close());
            // A refused result must not stay set, or the modal loop could end with mrOk although
            // the window was kept open.
            form.SetModalResult(mrOk); // refused too: result goes back to none
            stillOpen = form.isVisible() && form.ModalResult() == mrNone;
            form.allowClose = true;
            form.SetModalResult(mrYes);
        });
        QCOMPARE(form.ShowModal(), int(mrYes));
        QVERIFY(stillOpen);
        // Of the three attempts, two were stopped by the query, so FormClose ran once.
        QCOMPARE(form.closes, 1);
    }

    void closeQueryThatThrowsLeavesTheWindowClosable() {
        SampleForm form;
        form.throwOnCloseQuery = true;
        bool threw = false;
        QTimer::singleShot(0, &form, [&] {
            try {
                form.Close();
            } catch (const std::runtime_error &) {
                // True only when the exception came out of Close and the window was still showing
                // at that moment.
                threw = form.isVisible();
            }
            form.throwOnCloseQuery = false;
            // A second attempt has to work normally. If the exception left the form marked as
            // closing, this request would be ignored and ShowModal would not return.
            form.SetModalResult(mrOk);
        });
        QCOMPARE(form.ShowModal(), int(mrOk));
        QVERIFY(threw);
    }

    void closeActionNoneKeepsItOpen() {
        SampleForm form;
        form.action = CloseAction::None;
        form.show();
        // The query agrees here; it is the action set in FormClose that keeps the window open, and
        // Close has to report that as false.
        QVERIFY(!form.Close());
        QVERIFY(form.isVisible());
        form.action = CloseAction::Hide;
        QVERIFY(form.close()); // QWidget::close runs the same rules
        QVERIFY(!form.isVisible());
    }

    void closeActionFreeDeletesTheModalWindowAndLeavesTheRegistry() {
        // A QPointer turns null when its object is destroyed, which lets the test watch the form
        // delete itself. It must be on the heap for that.
        QPointer<SampleForm> form = new SampleForm;
        form->action = CloseAction::Free;
        // Kept only as an address to look up in the registry; it must not be dereferenced once the
        // form is gone.
        SampleForm *raw = form.data();
        QVERIFY(FormRegistry::contains(raw));
        QTimer::singleShot(0, form, [&] { form->SetModalResult(mrOk); });
        QCOMPARE(form->ShowModal(), int(mrOk));
        // Retries while events are processed, so a deletion put off to the event loop is accepted
        // as well.
        QTRY_VERIFY(form.isNull());
        QVERIFY(!FormRegistry::contains(raw));
    }

    void destroyedWhileModalReturns() {
        auto *form = new SampleForm;
        // No context object is given, and the form dies while its own ShowModal is still on the
        // stack. That call must not touch the form after its loop ends, and answers mrCancel.
        QTimer::singleShot(0, [form] { delete form; });
        QCOMPARE(form->ShowModal(), int(mrCancel));
    }

    void openingAnimations() {
        SampleForm fading;
        // 235 of 255 is an opacity of about 0.92. The fade has to end at this value and not at
        // full opacity.
        fading.SetAlphaBlend(235);
        fading.SetOpeningAnimation(150);
        fading.show();
        // Read straight after show, before the event loop can advance the animation.
        QVERIFY(fading.windowOpacity() < 0.5);
        QTRY_COMPARE(qRound(fading.windowOpacity() * 255), 235);

        SampleForm growing;
        growing.resize(200, 100);
        growing.SetOpeningAnimation(150, OpeningEffect::GrowFromCentre);
        growing.show();
        // The effect works by masking: the window has its full 200 by 100 from the start, but less
        // than a tenth of its width is visible at first.
        QVERIFY(growing.mask().boundingRect().width() < 20);
        // An empty region means that no mask is set, so the whole window is shown.
        QTRY_VERIFY(growing.mask().isEmpty()); // whole window once grown
        QCOMPARE(growing.size(), QSize(200, 100));
    }

    void messageBoxSeamRecordsAndAnswers() {
        ScriptedPrompts prompts;
        // One answer is queued for one box, so the second box below finds nothing left.
        prompts.answer(No);
        QCOMPARE(PerguntaSalvar("O Arquivo foi alterado! Deseja salvar as alterações?"), No);
        QCOMPARE(prompts.messages.size(), 1);
        const MessageBoxRequest &shown = prompts.messages.first();
        QCOMPARE(shown.caption, QString("Atenção"));
        QCOMPARE(shown.text, QString("O Arquivo foi alterado! Deseja salvar as alterações?"));
        QCOMPARE(shown.icon, MsgIcon::Question);
        QCOMPARE(shown.buttons, Yes | No | Cancel);
        // Nothing scripted: the box closes as with Esc and is counted.
        QCOMPARE(Atencao("Sem resposta", MsgIcon::Warning, Yes | No | Cancel), Cancel);
        QCOMPARE(prompts.unanswered, 1);
        prompts.answerInput(QString("ABC"));
        // The scripted text wins over the initial x, which is only recorded in the request.
        QCOMPARE(InputBox("Novo", "Nome", "x").value_or(QString()), QString("ABC"));
        QCOMPARE(prompts.inputs.first().initial, QString("x"));
        // No input is queued any more, so the call returns an empty optional, as for a cancelled
        // box.
        QVERIFY(!InputBox("Novo", "Nome").has_value());
    }

    void buttonTextsArePortuguese() {
        QCOMPARE(ButtonText(Yes), QString("Sim"));
        QCOMPARE(ButtonText(No), QString("Não"));
        QCOMPARE(ButtonText(Cancel), QString("Cancelar"));
        QCOMPARE(ButtonText(Ok), QString("OK"));
    }

    void realMessageBoxShowsPortugueseButtons() {
        QString texts;
        // No ScriptedPrompts exists in this test, so a real QMessageBox opens and blocks. The
        // timer fires in its loop, reads the buttons and closes it.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *b : box->buttons())
                texts += b->text() + "|";
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Without a Cancel button Esc answers No, while the scripted test above gets Cancel from a
        // box that has one.
        QCOMPARE(Atencao("Confirma?", MsgIcon::Question, Yes | No), No);
        QCOMPARE(texts, QString("Sim|Não|"));
    }

    // Dragging the handle with the left button moves its window by as much; other buttons
    // and a move without a press do nothing.
    void dragHandleMovesItsWindow() {
        SampleForm form;
        auto *band = new QWidget(&form);
        band->setFixedSize(200, 30);
        zforms::MoveWindowByDragging(band);
        form.move(100, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint start = form.pos();
        // The local position is worked out from the global one at each call, because the band
        // moves along with its window and a fixed local point would go stale.
        const auto send = [band](QEvent::Type type, QPoint global, Qt::MouseButton button,
                                 Qt::MouseButtons buttons) {
            QMouseEvent e(type, band->mapFromGlobal(QPointF(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
            QApplication::sendEvent(band, &e);
        };
        const QPoint grab = band->mapToGlobal(QPoint(10, 10));
        // For a move the changed button is NoButton, and the last argument holds the buttons still
        // pressed; here there are none.
        send(QEvent::MouseMove, grab + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        QCOMPARE(form.pos(), start);
        send(QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseMove, grab + QPoint(50, 50), Qt::NoButton, Qt::RightButton);
        QCOMPARE(form.pos(), start);
        send(QEvent::MouseButtonRelease, grab + QPoint(50, 50), Qt::RightButton, Qt::NoButton);
        // The right button is released first, so this press starts from a clear state.
        send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, grab + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        // The window moves by the distance from the point grabbed, 40 and 25, and not to the
        // position of the mouse.
        QCOMPARE(form.pos(), start + QPoint(40, 25));
        send(QEvent::MouseButtonRelease, grab + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
        // After the release the handle must have forgotten the drag, so this move changes nothing.
        send(QEvent::MouseMove, grab + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
        QCOMPARE(form.pos(), start + QPoint(40, 25));
    }

    void hourglassRestoresTheCursorOnException() {
        QVERIFY(!QGuiApplication::overrideCursor());
        try {
            // The wait cursor lasts as long as this object; unwinding destroys it, so the cursor
            // is restored without a handler of its own.
            Hourglass wait;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw std::runtime_error("falha");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void exceptionReachingTheEventLoopShowsTheErrorBox() {
        ScriptedPrompts prompts;
        prompts.answer(Ok);
        SampleForm form;
        form.edit->setText("valor digitado");
        auto *thrower = new ThrowingWidget;
        // Given its parent before the form is shown, so it becomes visible with it and can take
        // the focus.
        thrower->setParent(&form);
        form.show();
        thrower->setFocus();
        // The exception is thrown while this key is delivered. It has to end as a recorded error
        // box and not come out of the call, or the checks below would not be reached.
        QTest::keyClick(thrower, Qt::Key_A);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, QString("Tabela bloqueada por outro usuário"));
        QCOMPARE(prompts.messages.first().icon, MsgIcon::Error);
        QVERIFY(form.isVisible());
        // The error must cost the user nothing: the window stays and keeps what was typed.
        QCOMPARE(form.edit->text(), QString("valor digitado"));
    }

    // The Menu key and Shift+F10 open the popup menu of the list or grid with the focus, at its
    // current row; a grid without a menu of its own opens its window's.
    void popupMenuKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item");
        const struct {
            const char *control, *item;
        } lists[] = {{"GradeComAcoes", "Alterar"},
                     {"ListaComPedido", "Novo"},
                     {"GradeSemMenu", "Copiar Movimentação"}};
        // Three controls with two key combinations each give six rows, named after the control and
        // the key.
        for (const auto &l : lists) {
            QTest::addRow("%s, Menu", l.control)
                << l.control << int(Qt::Key_Menu) << int(Qt::NoModifier) << l.item;
            QTest::addRow("%s, Shift+F10", l.control)
                << l.control << int(Qt::Key_F10) << int(Qt::ShiftModifier) << l.item;
        }
    }
    void popupMenuKeys() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        ListsForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *view = form.findChild<QAbstractItemView *>(control);
        view->setFocus();
        QStringList items;
        QRect shown;
        // The menu is looked at, then closed, from inside its loop when it has one.
        QTimer poll;
        // Works for both kinds of menu: one that blocks inside keyClick and one that is only shown
        // and returns. Ticks before a popup appears do nothing.
        connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the menu is read and closed, so a later tick can't add its items
            // twice.
            poll.stop();
            for (QAction *a : menu->actions())
                items << a->text();
            shown = menu->geometry();
            menu->close();
        });
        // Must start before the key is sent, since keyClick may not return until the menu has been
        // closed.
        poll.start(10);
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!items.isEmpty());
        QCOMPARE(items, QStringList{item});
        // visualRect is relative to the viewport and the menu's geometry to the screen, so the row
        // is mapped to screen coordinates first.
        const QRect row(
            view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).topLeft()),
            view->visualRect(view->currentIndex()).size());
        // The menu should open just under the current row. QRect::bottom is the last row of pixels
        // inside, so a list row at 100 with height 30 ends at 129 and a menu at 130 differs by 1.
        // The slack to the left allows for frames and margins.
        QVERIFY2(qAbs(shown.top() - row.bottom()) <= 2 && qAbs(shown.left() - row.left()) <= 8,
                 qPrintable(QString("menu em %1,%2; linha atual em %3,%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(row.x())
                                .arg(row.y())));
    }

    void portugueseTranslationsLoad() {
        QVERIFY(LoadPortugueseTranslations());
        // Looks up a text in Qt's own context, so it shows that the translations of Qt's dialogs
        // are loaded and not just the program's texts.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
    }
};

// Written out in place of QTEST_MAIN, which would create a plain QApplication; these tests need
// the platform's own Application, whose handling of exceptions one of them checks.
int main(int argc, char **argv) {
    Application app(argc, argv);
    TestForms tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_forms.moc"
