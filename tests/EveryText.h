#pragma once
// The program's texts for the font suites (tests/tst_fonts, and in the browser
// tests/tst_fontcover): the windows brought to show every result, warning and
// report line they can, and the characters of a text that a face lacks.
#include "Controls.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QtTest>

// Characters of `text` that the face lacks, each once, with its code; control
// characters are not drawn and do not count.
inline QString Missing(const QRawFont &face, const QString &text)
{
    QString missing;
    for (const uint c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7f || face.supportsCharacter(c))
            continue;
        const QString shown = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        if (!missing.contains(shown))
            missing += QStringLiteral("%1 (U+%2) ").arg(shown).arg(c, 4, 16, QLatin1Char('0'));
    }
    return missing;
}

// On the windows CreateForms made: every numeric field typed past its upper
// and its lower limit, keystroke by keystroke, as a user types; each tab
// calculated, with the corner and free-space options and the review of
// inconsistent geometry; a report with all three sections. The warnings go
// into `warnings`, the report's lines into `report`.
inline void ShowEveryText(QStringList &warnings, QStringList &report)
{
    Warning::SetRecorder([&warnings](const QString &text) { warnings << text; });
    for (QLineEdit *edit : MainQUBRAseinForm->findChildren<QLineEdit *>()) {
        for (const QString &typed : {QStringLiteral("99999999"), QStringLiteral("-99999999")}) {
            edit->selectAll();
            for (const QChar ch : typed)
                QTest::keyClick(edit, ch.toLatin1());
        }
    }
    for (const char *button : {"Button1", "Button2", "Button3"})
        Find<QPushButton>(button)->click();
    Find<QCheckBox>("CheckBox1")->click();
    Find<QCheckBox>("CheckBox2")->click();
    Edit(QStringLiteral("LEdit"))->setText(QStringLiteral("1"));
    for (const char *button : {"Button2", "Button3", "Button1", "Button2", "Button3"})
        Find<QPushButton>(button)->click();
    for (const char *box : {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"})
        if (Find<QCheckBox>(box)->isEnabled())
            Find<QCheckBox>(box)->setChecked(true);
    TulemusedValikForm->KuvaButtonClick();
    report = Find<QPlainTextEdit>("RichEdit")->toPlainText().split(QLatin1Char('\n'));
}
