/*
 * Runs the page scripts that the bridge builds in a headless browser and checks both their replies
 * and their effect on the page. A builder turns plain arguments into JavaScript, the browser
 * evaluates it, and the text that comes back is parsed as JSON or formatted into a compact
 * snapshot. A snapshot numbers elements as @e1, @e2 and so on, and later click, fill and inspect
 * scripts find elements by these numbers, so a test takes a snapshot before it uses them. The
 * first two suites need no browser.
 */
#include "../AI/ChatFixture.h"
#include "HeadlessBrowser.h"
#include "RavoKit/Cloud/Agent/RavoWebPageAgentBridge.h"

namespace ravo {
namespace {

using namespace RavoWebPageAgentBridge;

TEST(RiskyActions, AreToldByWholeWordsAndMarkers) {
    // Case and punctuation do not matter, and one risky word among others is enough: "Sender,
    // send" counts for its second word alone.
    for (const char* label : {"SEND", "Delete?", "(Sil)", "Order history", "Sender, send", "Satın al", "GÖNDER"})
        EXPECT_TRUE(isRiskyAction("@e1", label)) << label;
    // A risky word inside a longer one does not count, as in "Border", and a digit is part of the
    // word, as in "pay2".
    for (const char* label : {"", "Sender", "Border", "Mode", "pay2", "Gönderen", "SİL"})
        EXPECT_FALSE(isRiskyAction("@e1", {}, label)) << label;
    EXPECT_TRUE(isRiskyAction("text=Payment"));
    // Neither "resend" nor "buttons" is a risky word by itself, so a selector is also judged by
    // the parts inside it.
    EXPECT_TRUE(isRiskyAction(".resend-buttons"));
}

TEST(CompactSnapshot, LeavesOutWhatIsMissing) {
    // Text that does not parse as JSON comes back unchanged.
    EXPECT_EQ(formatCompactSnapshot("[1"), "[1");
    // The number in the list is no element and is dropped, and with nothing left there is no REFS
    // heading.
    EXPECT_EQ(formatCompactSnapshot(R"({"url":"u","elements":[1]})"), "PAGE: (untitled) | u");
    // With no totals given, the one added element makes the total 1 and the removed count 0.
    EXPECT_EQ(formatCompactSnapshot(R"({"isDiff":true,"title":"t","addedElements":["a"]})"),
        "PAGE (DIFF): t |  [total refs: 1, +1/-0]\nNEW REFS (1):\na");
}

struct WebPage : testing::Test {
    HeadlessBrowser browser;

    Json run(const QString& script) { return json(browser.evaluate(script).text().value().toUtf8()); }
    // String() turns null into "null" and joins arrays with commas, so any expression can be
    // compared as text.
    QString read(const QString& expression) { return browser.evaluate("String(" + expression + ")").text().value(); }
    QString snapshot(const QString& mode = "all", bool diff = false) {
        // The page's address is replaced so that expected texts do not depend on it.
        return formatCompactSnapshot(read(snapshotScript(50, 1000, mode, diff))).replace(read("location"), "URL");
    }
    /// The ring removes itself, so it is read in the same turn.
    QString badgeAfter(const QString& script) {
        // The comma expression runs the script first and then yields the badge's text, all in one
        // evaluation.
        return read("(" + script + ", document.getElementById('__ravoAgentHighlightRing').shadowRoot.textContent)");
    }
};

TEST_F(WebPage, IsListedWithoutItsPasswords) {
    // The link without a label and the hidden button must stay out of the list, while the
    // unlabelled input stays in. The type is written in capitals to show that masking does not
    // depend on case.
    browser.show(R"(<title>Shop</title><a href="/" style="display:block;height:9px"></a><a href="/">Home</a>
        <input><input type="PASSWORD" placeholder="Secret" value="hunter2"><button hidden>Hidden</button>
        <button disabled aria-label=" Pay   now ">x</button><div contenteditable="true" data-testid="a
        b"></div><p id="host"></p><main><p>One   line</p><p>Two</p></main>
        <script>host.attachShadow({mode: "open"}).innerHTML = "<button>Inside</button>"</script>)");
    // "constructor" is a property of every JavaScript object, so a plain table lookup would find
    // something for it. As an unknown mode it must give the full listing.
    EXPECT_EQ(snapshot("constructor"), R"(PAGE: Shop | URL
REFS (6):
@e1 [a] "Home"
@e2 [input]
@e3 [input:password] "Secret" val="••••"
@e4 [button] "Pay now" (disabled)
@e5 [textbox] "a b"
@e6 [button] "Inside"
CONTENT:
One line
Two)");
    EXPECT_EQ(snapshot("all", true), "PAGE (DIFF · UNCHANGED): Shop | URL\nNo changes since previous snapshot.");
    browser.evaluate("host.shadowRoot.firstChild.textContent = 'New'; document.querySelector('main').append('Three')");
    // A changed label counts as one removal and one addition, hence +1/-1 with the total still 6,
    // and the button keeps its number.
    EXPECT_EQ(snapshot("all", true),
        "PAGE (DIFF): Shop | URL [total refs: 6, +1/-1]\nNEW REFS (1):\n@e6 [button] \"New\"\nNEW CONTENT:\nThree");
    // "@4" means the same as "@e4". The label joins the aria-label and the text with a space and
    // keeps the inner spaces that the snapshot collapses.
    EXPECT_EQ(
        run(inspectTargetScript("@4")), json(R"({"ok":true,"found":true,"tag":"button","label":" Pay   now  x"})"));
    EXPECT_EQ(run(inspectTargetScript("@3"))["label"], Json(""));

    browser.evaluate("history.pushState(null, '', '/moved')");
    // After a move to another address without a reload, and with another mode, the diff asked for
    // gives way to a full listing.
    EXPECT_TRUE(snapshot("links", true).startsWith("PAGE: Shop | URL\nREFS (1):"));
}

TEST_F(WebPage, IsCutToTheLimitsBetweenCharacters) {
    browser.show(
        QByteArray("<button>b</button>").repeated(30) + "<main>a" + QByteArray("🎵").repeated(400) + "z</main>");
    const Json result = run(snapshotScript(3, 0, "all", true));
    // A limit of 3 elements is raised to 10.
    EXPECT_EQ(result["nodeCount"], Json(10));
    // The text limit of 0 is raised to 400 UTF-16 units. "a" and 199 notes take 399, and half of
    // the next note is not kept.
    EXPECT_EQ(result["text"].text(), "a" + QString("🎵").repeated(199) + "\n…[truncated]");
    // Here the end of the text is kept. The last 500 units would begin in the middle of a note, so
    // 249 whole ones and "z" remain, 499 units.
    EXPECT_EQ(run(extractTextScript(0))["text"].text(), QString("🎵").repeated(249) + "z");
}

TEST_F(WebPage, IsClicked) {
    browser.show(
        R"(<span id="draft">Save draft</span><div><button id="save">Save</button></div><a id="link" href="#">Go</a>
        <script>clicks = []; onclick = (event) => clicks.push(event.target.id)</script>)");
    snapshot();
    // The prefix and the words are matched without regard to case or outer spaces. The button wins
    // although "Save draft" comes earlier in the page.
    EXPECT_EQ(run(clickScript("TEXT= save ")), json(R"({"ok":true,"clicked":"Save"})"));
    EXPECT_EQ(badgeAfter(clickScript("text=draft")), "AI · Save draft");
    // The span got no number, so the link is the second element. A label that is passed in is the
    // one shown in the badge.
    EXPECT_EQ(badgeAfter(clickScript("@2", "Next")), "AI · Next");
    run(clickScript("#save"));
    EXPECT_TRUE(eventually([&] { return read("document.getElementById('__ravoAgentHighlightRing')") == "null"; }));

    browser.evaluate("link.remove()");
    // These are a removed element, a number not given out, an empty target, an invalid selector
    // and absent text. Each gives the same error instead of a script exception.
    for (const QString target : {"@e2", "@e9", "", "a[", "text=absent"})
        EXPECT_EQ(run(clickScript(target))["error"].text(), "Target not found: " + target);
    EXPECT_EQ(read("clicks"), "save,draft,link,save");
}

TEST_F(WebPage, DoesNotTakeTheRingForAPartOfItself) {
    browser.show(R"(<button onclick="clicks++">Save all my changes</button><script>clicks = 0</script>)");
    snapshot();
    // The badge will itself contain the word "save", so the second click could land on the ring
    // instead of the button.
    const QString click = clickScript("text=save", "Save");
    // Both clicks and the snapshot share one evaluation, because the ring must still be there for
    // the second click and the snapshot.
    const QString after = read(formatText("({0}, {0}, {1})", click, snapshotScript(50, 1000, "all", true)));
    EXPECT_EQ(read("clicks"), "2");
    EXPECT_EQ(json(after.toUtf8())["unchanged"], Json(true));
}

TEST_F(WebPage, IsTypedInto) {
    browser.show(R"(<input id="line"><textarea id="area"></textarea><div id="rich" contenteditable="true">old</div>
        <input type="file" id="file"><p>Words</p><script>events = [];
        for (const type of ["input", "change", "keydown", "keypress", "keyup"])
            addEventListener(type, (event) => events.push(event.target.id + " " + (event.key || type)))</script>)");
    snapshot();
    // The length is in UTF-16 units: three letters and two units for the note make 5.
    EXPECT_EQ(run(fillScript("@1", "çay🎵")), json(R"({"ok":true,"mode":"input","length":5})"));
    // The key goes to the field just filled, which still has the focus, and the event list shows
    // keydown, keypress and keyup for it.
    EXPECT_EQ(run(pressKeyScript("Enter")), json(R"({"ok":true,"key":"Enter"})"));
    EXPECT_EQ(run(fillScript("#rich", "new"))["mode"], Json("contenteditable"));
    // A selector that matches nothing falls back to the text area, as its events show. A number
    // that matches nothing, such as @e99 below, does not.
    EXPECT_EQ(badgeAfter(fillScript("#absent", "composed")), "AI · Draft");
    EXPECT_EQ(
        read("events"), "line input,line change,line Enter,line Enter,line Enter,rich input,area input,area change");

    EXPECT_EQ(run(fillScript("@e99", "stray"))["error"], Json("Input element not found: @e99"));
    EXPECT_EQ(run(fillScript("p", "stray"))["error"], Json("Target is not an editable field (p)"));
    EXPECT_EQ(run(fillScript("#file", "stray"))["ok"], Json(false));
    EXPECT_EQ(read("[line.value, rich.textContent, area.value]"), "çay🎵,new,composed");
}

TEST_F(WebPage, IsScrolledWhereItCanBe) {
    browser.show(
        R"(<style>* { scroll-behavior: smooth }</style><main id="list"><div style="height:9000px"></div></main>)");
    run(scrollScript("sideways", 99999));
    run(scrollScript("UP", 0));
    // An unknown direction scrolls down. Both amounts are brought into a range, as 99999 would
    // have run to the end and 0 would not have moved back up.
    EXPECT_EQ(read("scrollY"), "2920");

    // Now the list scrolls instead of the page: 9000 pixels of content in a height of 100 leave
    // 8900 to scroll.
    browser.evaluate("list.style = 'height: 100px; overflow: auto'");
    EXPECT_EQ(run(scrollScript("bottom", 0)), json(R"({"ok":true,"direction":"bottom","progressPercent":100})"));
    EXPECT_EQ(read("list.scrollTop"), "8900");
    EXPECT_EQ(run(scrollScript("top", 0))["progressPercent"], Json(0));
}

TEST_F(WebPage, RunsNoArgumentAsCode) {
    // Markup in the badge would run only later, so it is caught by the badge's text instead.
    browser.show(R"(<textarea id="area"></textarea><div id="rich" contenteditable="true"></div><button>b</button>)");
    // Each text could end a string, template, comment or script element, or be taken for markup, a
    // format placeholder or a built-in property name.
    const QString hostile[] = {R"(";window.hit=1;")", "';window.hit=1;'", "`${window.hit=1}`", R"(\";window.hit=1;//)",
        "\n;window.hit=1;//", "\u2028window.hit=1", "</script><img src=x>", "<img src=x onerror=hit=1>", "{} %1 $& {0}",
        "*/window.hit=1/*", "__proto__", "@constructor", QString("a") + QChar(0) + u'\\'};
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.toStdString());
        // The replies of these six calls are not compared. They count through the check of
        // window.hit at the end of the pass.
        run(snapshotScript(10, 400, text, true));
        run(inspectTargetScript(text));
        run(clickScript("text=" + text));
        run(scrollScript(text, 100));
        run(fillScript("#rich", text));
        run(fillScript(text, "x"));
        EXPECT_EQ(run(clickScript(text))["error"].text(), "Target not found: " + text);
        EXPECT_EQ(run(pressKeyScript(text))["key"].text(), text);
        EXPECT_EQ(badgeAfter(clickScript("button", text)), "AI · " + text);
        EXPECT_EQ(badgeAfter(fillScript("#area", text, text)), "AI · " + text);
        EXPECT_EQ(read("area.value"), text);
        EXPECT_EQ(read(jsonStringLiteral(text)), text);
        // An undefined value joins as empty text, so ",0" means that no argument ran and no image
        // was added.
        EXPECT_EQ(read("[window.hit, document.images.length]"), ",0");
    }
}

} // namespace
} // namespace ravo
