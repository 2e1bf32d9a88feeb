#include "access/MnemonicReading.h"

#include <QLabel>

QString WithoutMnemonic(const QString &text)
{
    QString drawn;
    drawn.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text.at(i);
    }
    return drawn;
}

QString AsDrawn(const QLabel *label, const QString &reading)
{
    return label->buddy() ? WithoutMnemonic(reading) : reading;
}
