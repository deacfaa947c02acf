/*
 * Lays out the feedback sheet: a header over either the form or, once a receipt has arrived, a
 * thank-you card. A Composer holds a copy of the sheet's settings and a shared state object.
 * Fields edit the state's observables directly, buttons call its methods, and the conditions and
 * labels read it back, so what shows follows the state. The closures refer to the Composer by
 * plain pointer, so it has to live as long as the view does.
 */
#include "RavoKit/UI/Feedback/RavoFeedbackSheet.h"

#include "RavoKit/Design/RavoAtmosphericBackdrop.h"
#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoLanguagePicker.h"
#include "RavoKit/UI/Feedback/RavoFeedbackSheetState.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr Font headingFont = Fonts::caption.weighted(Weight::Semibold);
constexpr Font monoCaption = Fonts::caption.monospaced();

View heading(const QString& title) {
    return label(title).font(headingFont).color(textSecondary);
}

View field(const QString& title, const View& input, const QString& id) {
    return column({.spacing = 4}, heading(title), input.accessibleName(title).id(id));
}

/// The parts of one sheet, with the state that they share. The sheet's view keeps it alive.
class Composer {
public:
    explicit Composer(RavoFeedbackSheet sheet) : m_sheet(std::move(sheet)) {}

    // The header stays, and only the part below it switches. The receipt is dereferenced in a
    // closure that runs under the hasReceipt condition, since the optional is empty until a note
    // has been sent. When startAnotherNote clears it, the form returns with the kind, email and
    // name still in the state.
    View content() const {
        const auto hasReceipt = [this] { return m_state->receipt().has_value(); };
        const auto receipt = [this] { return receiptCard(*m_state->receipt()); };
        return column({.spacing = 16}, headerRow(), when(hasReceipt, receipt, [this] { return composerForm(); }));
    }

private:
    // Goes by the sheet's own language, which is fixed when the sheet is copied in. A later change
    // of the interface's language does not reach these texts.
    QString say(const QString& en, const QString& tr) const { return ravoText(en, tr, m_sheet.language); }
    QColor accent() const { return accentColor(m_sheet.palette); }

    View headerRow() const {
        const QString& name = m_sheet.appName;
        const RavoBrandMark mark{28, RavoBrandMarkStyle::named(name)};
        const QString title = say("We continuously improve our programs by listening to you",
            "Sizi dinleyerek programlarımızı sürekli geliştiriyoruz");
        const QString subtitle = say("Spotted a bug in " + name
                + ", have a feature wish, or a new app idea? Share your email and an optional screenshot.",
            name
                + " içinde bir hata mı gördünüz, özellik öneriniz ya da yeni bir program fikriniz mi var? E-postanız ve "
                  "ekran görüntüsüyle bize yazın.");
        const View texts = column({.spacing = 4}, label(title).font(16, Weight::Bold).color(white()),
            label(subtitle).font(Fonts::caption).color(textSecondary));
        return row({.spacing = 12, .align = Align::Top}, mark.view(), texts.fillWidth(),
            when(m_sheet.onClose != nullptr, [this] { return closeButton(); }));
    }

    // Escape does the same as a click. The shortcut belongs to this button, which is built only if
    // there is an onClose, so a sheet without one adds no Escape key.
    View closeButton() const {
        return iconButton("xmark.circle.fill", m_sheet.onClose)
            .font(18)
            .color(textSecondary)
            .shortcut(Qt::Key_Escape, m_sheet.onClose)
            .accessibleName(say("Close", "Kapat"))
            .id("close");
    }

    View composerForm() const {
        return column({.spacing = 14}, kindCard(), fieldsCard(), screenshotsCard(),
            when([this] { return m_state->errorMessage().has_value(); }, [this] { return errorBanner(); }), footer());
    }

    View kindCard() const {
        // The buttons come from the enum's cases, two to a row, so there is no second list of
        // kinds to maintain here.
        const auto buttons = viewsOf(allCases<RavoFeedbackKind>(), [this](auto kind) { return kindButton(kind); });
        return RavoGlassCard(14, 14,
            column({.spacing = 10}, heading(say("What is this about?", "Konu türü")), grid({.columns = 2}, buttons)));
    }

    View kindButton(RavoFeedbackKind kind) const {
        // The buttons hold no checked state of their own. Each compares its kind with the state's,
        // so setting a new kind selects one button and deselects the former one in the same step.
        const auto isSelected = [this, kind] { return m_state->kind() == kind; };
        const View content = row({}, icon(symbolName(kind)).font(13).color(either(isSelected, accent(), textSecondary)),
            label(title(kind, m_sheet.language))
                .font(either(isSelected, headingFont, Fonts::caption.weighted(Weight::Medium)))
                .color(white()),
            spacer());
        return checkableButton(content, isSelected, [this, kind] { m_state->kind.set(kind); })
            .padding(10, 8)
            .background(either(isSelected, surface3, surface1), 10)
            .border(either(isSelected, faded(accent(), 0.85), borderSubtle))
            .id(rowOf(kind).rawValue);
    }

    View fieldsCard() const {
        // The input edits the observable it is given. Since submitFeedback reads those same
        // observables, nothing has to be copied out of the controls before sending.
        const auto line = [](Observable<QString>& value, const QString& placeholder) {
            return ravoGlassInputField(textField(value, {.placeholder = placeholder}));
        };
        const View email = line(m_state->email, say("you@example.com", "siz@example.com"));
        const View name = line(m_state->senderName, say("Optional", "Opsiyonel"));
        const View subject = line(m_state->subject, say("Summarize in one line…", "Konuyu tek cümlede özetleyin…"));
        const View details =
            textEditor(m_state->message).font(13).height(117).padding(6).background(surface1, 8).border(borderSubtle);
        return RavoGlassCard(14, 14,
            column({.spacing = 12},
                row({.spacing = 10}, field(say("Your Email *", "E-posta Adresiniz *"), email, "email"),
                    field(say("Name (optional)", "Adınız (opsiyonel)"), name, "name")),
                field(say("Short Title *", "Kısa Başlık *"), subject, "subject"),
                field(say("Details *", "Detaylar / Fikriniz *"), details, "message")));
    }

    View screenshotsCard() const {
        // The 5 is written out in both texts, while checkRoom goes by maxScreenshots. A change of
        // the limit has to touch both places.
        const View title = label(say("Screenshots (optional, up to 5)", "Ekran Görüntüleri (opsiyonel, en fazla 5)"),
            "photo.on.rectangle.angled");
        const View paste = glassButton(say("Paste Clipboard", "Panodan Yapıştır"), "doc.on.clipboard",
            [this] { m_state->pasteFromClipboard(m_sheet.language); });
        const View choose = glassButton(
            say("Choose Image…", "Görsel Seç…"), "plus.circle", [this] { m_state->pickScreenshotsFromDisk(); });
        // The dereference relies on the condition below, which shows the hint only while
        // statusHint has a value. The label reads the text through a closure, so it is not tied to
        // the hint that was there first.
        const auto hint = [this] {
            return label([this] { return *m_state->statusHint(); }).font(Fonts::caption).color(textSecondary);
        };
        const auto strip = [this] {
            const Children tiles =
                forEach([this] { return m_state->screenshots(); }, [this](const auto& shot) { return tile(shot); });
            // The spacer takes up the free width, so a few tiles stay together at the leading
            // edge.
            return scroll(row({.spacing = 10}, tiles, spacer()), {Qt::Horizontal, false}).height(100);
        };
        return RavoGlassCard(14, 14,
            column({.spacing = 10},
                row({}, title.font(headingFont).color(white()), spacer(), paste.font(Fonts::caption).id("paste"),
                    choose.font(Fonts::caption).id("choose")),
                when([this] { return m_state->statusHint().has_value(); }, hint),
                when([this] { return !m_state->screenshots().empty(); }, strip)));
    }

    View tile(const RavoFeedbackScreenshot& screenshot) const {
        // Gives a null image if Qt cannot decode the bytes, for example when no plugin handles the
        // format. The tile then has no thumbnail but keeps its size label and remove button, so
        // the attachment can still be seen and taken out.
        const QImage image = QImage::fromData(screenshot.data);
        const auto thumbnail = [image] { return picture(image, 8).size(112, 68); };
        // Captures the id and not a position, as positions shift: once the first of three
        // screenshots is removed, the one that was at index 1 is at index 0.
        const View remove =
            iconButton("xmark.circle.fill", [this, id = screenshot.id] { m_state->removeScreenshot(id); });
        return column({.spacing = 4}, when(!image.isNull(), thumbnail),
            row({.spacing = 4}, label(screenshot.formattedSize()).font(monoCaption).color(textMuted), spacer(),
                remove.font(Fonts::caption).color(danger).accessibleName(say("Remove", "Kaldır")).id("remove")))
            .padding(6)
            .width(124)
            .background(surface1, 10);
    }

    View errorBanner() const {
        return row({}, icon("exclamationmark.triangle.fill").color(warning),
            label([this] { return *m_state->errorMessage(); }).font(Fonts::caption).color(white()), spacer())
            .padding(10)
            .background(faded(danger, 0.22), 10)
            .id("error");
    }

    View footer() const {
        // Hands over the kind chosen at the moment of the click, but none of the typed text or the
        // screenshots.
        const auto openPage = [this] {
            RavoFeedbackService::openInBrowser(
                m_sheet.appName, m_sheet.version, m_state->kind(), m_sheet.language, m_sheet.baseURL);
        };
        return row({.spacing = 10},
            glassButton(say("Open in Browser", "Tarayıcıda Aç"), "safari", openPage).font(Fonts::caption).id("browser"),
            spacer(), label(m_sheet.appName + u' ' + m_sheet.version.tag()).font(monoCaption).color(textMuted),
            sendButton());
    }

    View sendButton() const {
        // Holds only what stays the same for this sheet. The kind, the typed fields and the
        // screenshots are left out here because submitFeedback fills them in at the click; read at
        // this point, they would be those of the moment the form was built.
        RavoFeedbackNote note;
        note.appName = m_sheet.appName;
        note.version = m_sheet.version;
        note.language = m_sheet.language;
        note.baseURL = m_sheet.baseURL;
        const Live<bool> isSending = m_state->isSubmitting;
        const View content = row({.spacing = 6}, when(isSending, [] { return spinner(); }),
            label(either(isSending, say("Sending…", "Gönderiliyor…"), say("Send Feedback", "Geri Bildirimi Gönder"))));
        // The note is passed by value, so each click starts from this same unfilled copy, and a
        // second attempt after a failure carries nothing over from the first.
        const auto send = [this, note] { m_state->submitFeedback(note, m_sheet.session); };
        return button(content, send, RavoTintedButtonStyle(accent()))
            .font(Fonts::callout.weighted(Weight::Semibold))
            .padding(14, 7)
            .disabled(isSending)
            .id("send");
    }

    View receiptCard(const RavoFeedbackReceipt& receipt) const {
        const View thanks = row({}, icon("checkmark.seal.fill").font(22).color(success),
            label(say("Thank you for sharing!", "Zaman ayırıp yazdığınız için teşekkürler!"))
                .font(Fonts::headline)
                .color(white()));
        const View reference = label(say("Reference", "Takip Kodu") + ": " + receipt.referenceCode)
                                   .font(monoCaption.weighted(Weight::Bold))
                                   .padding(10, 5)
                                   .background(surface2, 8);
        // Copies the count because the closure may run after this method has returned, and the
        // receipt is a reference into an optional that startAnotherNote empties.
        const auto attachments = [count = receipt.attachmentsCount] {
            return label("📷 " + formatText("{}", count)).font(Fonts::caption).color(textSecondary);
        };
        const View another = button(
            label(say("Send Another Note", "Yeni Bildirim Gönder")), [this] { m_state->startAnotherNote(); },
            RavoGlassButtonStyle());
        // Made only if there is an onClose to call; otherwise the card offers just another note.
        const auto done = [this] {
            return button(label(say("Done", "Tamam")), m_sheet.onClose, RavoTintedButtonStyle(accent())).id("done");
        };
        return RavoGlassCard(20, 14,
            column({.spacing = 12}, thanks, label(receipt.message).font(Fonts::callout).color(textSecondary),
                row({.spacing = 10}, reference, when(receipt.attachmentsCount > 0, attachments)),
                row({}, another.font(Fonts::caption).id("another"), spacer(), when(m_sheet.onClose != nullptr, done))
                    .padding(Insets(0, 4, 0, 0))));
    }

    // A const copy, so closures can read the settings at any time without the caller's struct
    // having to stay around.
    const RavoFeedbackSheet m_sheet;
    // Has to be owned by a shared pointer: the state calls shared_from_this while picking files
    // and sending, which throws for an object that is not. It also lets an upload keep the state
    // after the Composer has gone.
    const std::shared_ptr<RavoFeedbackSheetState> m_state = std::make_shared<RavoFeedbackSheetState>();
};

} // namespace

View RavoFeedbackSheet::view() const {
    const auto composer = std::make_shared<Composer>(*this);
    // The backdrop lies beneath and does not scroll; only the padded content does. The keep call
    // at the end is essential: without it the Composer would be destroyed when this method
    // returns, and the closures in the content would be left with a dangling pointer.
    return layers(RavoGroundBackground(RavoBackdropConfiguration{palette}), scroll(composer->content().padding(20)))
        .minWidth(560)
        .minHeight(540)
        .direction(layoutDirection(language))
        .keep(composer);
}

} // namespace ravo
