// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_draft.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>

const QList<WaTemplateLanguage> &waTemplateLanguages()
{
    static const QList<WaTemplateLanguage> rows = {
        {"af", "Afrikaans", "南非荷兰语"}, {"sq", "Albanian", "阿尔巴尼亚语"}, {"ar", "Arabic", "阿拉伯语"},
        {"az", "Azerbaijani", "阿塞拜疆"}, {"bn", "Bengali", "孟加拉语"}, {"bg", "Bulgarian", "保加利亚语"},
        {"ca", "Catalan", "加泰罗尼亚语"}, {"zh_CN", "Chinese (CHN)", "中文（中国大陆）"},
        {"zh_HK", "Chinese (HKG)", "中文（香港）"}, {"zh_TW", "Chinese (TAI)", "中文（台湾）"},
        {"hr", "Croatian", "克罗地亚语"}, {"cs", "Czech", "捷克语"}, {"da", "Danish", "丹麦语"},
        {"nl", "Dutch", "荷兰语"}, {"en", "English", "英语"}, {"en_GB", "English (UK)", "英语（英国）"},
        {"en_US", "English (US)", "英语（美国）"}, {"et", "Estonian", "爱沙尼亚语"}, {"fil", "Filipino", "菲律宾语"},
        {"fi", "Finnish", "芬兰语"}, {"fr", "French", "法语"}, {"ka", "Georgian", "格鲁吉亚语"},
        {"de", "German", "德语"}, {"el", "Greek", "希腊语"}, {"gu", "Gujarati", "古吉拉特语"},
        {"ha", "Hausa", "豪萨语"}, {"he", "Hebrew", "希伯来语"}, {"hi", "Hindi", "印地语"},
        {"hu", "Hungarian", "匈牙利语"}, {"id", "Indonesian", "印度尼西亚语"}, {"ga", "Irish", "爱尔兰语"},
        {"it", "Italian", "意大利语"}, {"ja", "Japanese", "日语"}, {"kn", "Kannada", "卡纳达语"},
        {"kk", "Kazakh", "哈萨克语"}, {"rw_RW", "Kinyarwanda", "卢旺达"}, {"ko", "Korean", "韩语"},
        {"ky_KG", "Kyrgyz (Kyrgyzstan)", "吉尔吉斯斯坦"}, {"lo", "Lao", "老挝语"}, {"lv", "Latvian", "拉脱维亚语"},
        {"lt", "Lithuanian", "立陶宛语"}, {"mk", "Macedonian", "马其顿语"}, {"ms", "Malay", "马来语"},
        {"ml", "Malayalam", "马拉雅拉姆语"}, {"mr", "Marathi", "马拉地语"}, {"nb", "Norwegian", "挪威语"},
        {"fa", "Persian", "波斯语"}, {"pl", "Polish", "波兰语"}, {"pt_BR", "Portuguese (BR)", "葡萄牙语（巴西）"},
        {"pt_PT", "Portuguese (POR)", "葡萄牙语（葡萄牙）"}, {"pa", "Punjabi", "旁遮普语"},
        {"ro", "Romanian", "罗马尼亚语"}, {"ru", "Russian", "俄语"}, {"sr", "Serbian", "塞尔维亚语"},
        {"sk", "Slovak", "斯洛伐克语"}, {"sl", "Slovenian", "斯洛文尼亚语"}, {"es", "Spanish", "西班牙语"},
        {"es_AR", "Spanish (ARG)", "西班牙语（阿根廷）"}, {"es_ES", "Spanish (SPA)", "西班牙语（西班牙）"},
        {"es_MX", "Spanish (MEX)", "西班牙语（墨西哥）"}, {"sw", "Swahili", "斯瓦希里语"},
        {"sv", "Swedish", "瑞典语"}, {"ta", "Tamil", "泰米尔语"}, {"te", "Telugu", "泰卢固语"},
        {"th", "Thai", "泰语"}, {"tr", "Turkish", "土耳其语"}, {"uk", "Ukrainian", "乌克兰语"},
        {"ur", "Urdu", "乌尔都语"}, {"uz", "Uzbek", "乌兹别克语"}, {"vi", "Vietnamese", "越南语"},
        {"zu", "Zulu", "祖鲁语"},
    };
    return rows;
}

QString waTemplateLanguageLabel(int row)
{
    const WaTemplateLanguage &language = waTemplateLanguages().at(row);
    return QString::fromUtf8(language.chinese) + QLatin1Char('-') + QString::fromUtf8(language.english);
}

QString WaTemplateDraft::singleVariable(const QString &text)
{
    if (text.contains(QLatin1String("{{1}}")) || !text.contains(QLatin1Char('{')))
        return text;
    QString out = text;
    for (const char *piece : {"{{1}", "{{1", "{{", "{"})
        out.remove(QLatin1String(piece));
    return out;
}

QString WaTemplateDraft::setBodyText(const QString &text)
{
    QString working = text;
    QList<int> kept; // the old numbers of the variables that stay, in rising order
    for (int k = 1; k <= m_examples.size(); ++k) {
        if (text.contains(QStringLiteral("{{%1}}").arg(k))) {
            kept << k;
            continue;
        }
        // What is left of a broken placeholder goes; "{{1" must not eat the start of "{{12}}".
        working.remove(QRegularExpression(QStringLiteral("\\{\\{%1\\}(?!\\})").arg(k)));
        working.remove(QRegularExpression(QStringLiteral("\\{\\{%1(?![0-9}])").arg(k)));
    }
    // The remaining variables are numbered 1, 2, … in their old order, with their samples.
    QStringList examples;
    QHash<int, int> renumber;
    for (int i = 0; i < kept.size(); ++i) {
        renumber.insert(kept.at(i), i + 1);
        examples << m_examples.at(kept.at(i) - 1);
    }
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([0-9]+)\\}\\}"));
    QString renumbered;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(working); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int old = m.captured(1).toInt();
        renumbered += working.mid(last, m.capturedStart() - last);
        renumbered += renumber.contains(old) ? QStringLiteral("{{%1}}").arg(renumber.value(old)) : m.captured();
        last = m.capturedEnd();
    }
    renumbered += working.mid(last);
    m_examples = examples;
    m_body = renumbered;
    return m_body;
}

void WaTemplateDraft::setBodyExample(int index, const QString &value)
{
    if (index >= 0 && index < m_examples.size())
        m_examples[index] = value;
}

void WaTemplateDraft::addBodyVariable()
{
    m_examples << QString();
    m_body += QStringLiteral("{{%1}}").arg(m_examples.size());
}

std::optional<WaMarktingHead> WaTemplateDraft::header() const
{
    if (headerKind.isEmpty())
        return std::nullopt;
    WaMarktingHead head;
    if (headerKind == QLatin1String("font")) {
        head.format = QStringLiteral("text");
        head.text = headerText;
        if (!headerExample.isEmpty()) {
            WaMarktingHeadExample example;
            example.headerText = QStringList{headerExample};
            head.example = example;
        }
        return head;
    }
    head.format = mediaKind;
    if (!mediaExample.isEmpty() && mediaKind != QLatin1String("location")) {
        WaMarktingHeadExample example;
        example.headerHandle = QStringList{mediaExample};
        head.example = example;
    }
    return head;
}

WaMarktingBody WaTemplateDraft::body() const
{
    WaMarktingBody body;
    body.text = m_body;
    if (!m_examples.isEmpty()) {
        WaMarktingBodyExample example;
        example.bodyText = QList<QStringList>{m_examples};
        body.example = example;
    }
    return body;
}

std::optional<WaMarktingFooter> WaTemplateDraft::footerComponent() const
{
    if (footer.isEmpty())
        return std::nullopt;
    WaMarktingFooter component;
    component.text = footer;
    return component;
}

std::optional<WaMarktingButtons> WaTemplateDraft::buttons() const
{
    if (buttonKind.isEmpty())
        return std::nullopt;
    WaMarktingButtons component;
    if (buttonKind == QLatin1String("QUICK_REPLY")) {
        for (const QString &text : quickReplies)
            if (!text.isEmpty())
                component.buttons << WaMarktingButton{QStringLiteral("QUICK_REPLY"), text, {}, {}, {}};
    } else {
        for (const auto &[text, number] : phones)
            if (!text.isEmpty() && !number.isEmpty())
                component.buttons << WaMarktingButton{QStringLiteral("PHONE_NUMBER"), text, {}, number, {}};
        for (const auto &[text, url] : urls)
            if (!text.isEmpty() && !url.isEmpty())
                component.buttons << WaMarktingButton{QStringLiteral("URL"), text, url, {}, {}};
    }
    // A buttons component without a button is refused by the provider: it is left out.
    if (component.buttons.isEmpty())
        return std::nullopt;
    return component;
}

WaTemplateComponents WaTemplateDraft::components() const
{
    return {header(), body(), footerComponent(), buttons()};
}

QString WaTemplateDraft::languageCode() const
{
    return QString::fromLatin1(waTemplateLanguages().at(languageIndex).code);
}

QJsonObject WaTemplateDraft::request(const QString &category) const
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("language"), languageCode()},
            {QStringLiteral("category"), category},
            {QStringLiteral("components"), components().write()}};
}
