#!/usr/bin/env python3
"""lexoma-web in a real browser: headless Chromium driven by Selenium.

Loads the page, pastes a sample, waits for the ratings and checks that the
scores shown are lexoma-score's, that typing rates again without a reload,
that the page is reached by keyboard, that what counted is marked and that a
kind of evidence switched off loses its marks; a screenshot is left in the
artefact folder. Exits 77 (skipped) where Chromium, its driver or Selenium
is missing. LEXOMA_CHROMIUM and LEXOMA_CHROMEDRIVER name other binaries.
Usage: test_web_browser.py LEXOMA-WEB LEXOMA-SCORE SOURCE-DIR ARTEFACT-DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEBIAN_PYTHON = "/usr/bin/python3"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    # Debian's python3-selenium belongs to Debian's python3, which may not be
    # the first python3 on PATH.
    if os.path.exists(DEBIAN_PYTHON) and os.path.realpath(sys.executable) != \
            os.path.realpath(DEBIAN_PYTHON) and not os.environ.get("LEXOMA_REEXEC"):
        os.environ["LEXOMA_REEXEC"] = "1"
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    skip("Selenium for Python is not installed (Debian: python3-selenium)")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_process import WebServer  # noqa: E402

WEB, SCORE, SOURCE, ARTEFACTS = sys.argv[1:5]
WAIT_SECONDS = 20
failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def find_binary(setting, names):
    chosen = os.environ.get(setting)
    if chosen:
        return chosen if shutil.which(chosen) else None
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def start_browser(profile):
    chromium = find_binary("LEXOMA_CHROMIUM", ["chromium", "chromium-browser"])
    driver = find_binary("LEXOMA_CHROMEDRIVER", ["chromedriver"])
    if not chromium or not driver:
        skip("Chromium or its driver is not installed (Debian: chromium, chromium-driver)")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1280,1900"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        # Chromium's sandbox refuses to run as root.
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(executable_path=driver), options=options)


def score_of(text, options=()):
    out = subprocess.run([SCORE, "--json", *options, "-"], input=text, stdout=subprocess.PIPE).stdout
    return {r["scale"]: r for r in map(json.loads, out.splitlines())}


def settled_wait(browser):
    """A wait that reads the page again when it was redrawn under the read:
    the page replaces its score views on every rating."""
    return WebDriverWait(browser, WAIT_SECONDS,
                         ignored_exceptions=(StaleElementReferenceException,))


def shown_scores(browser):
    # Read in one script, so that a redraw cannot come between the reads.
    return browser.execute_script("""
        const scores = {};
        document.querySelectorAll("#scales article.scale").forEach(function (view) {
          const value = view.querySelector(".score-value");
          scores[view.dataset.scale] = value ? Number(value.textContent) : null;
        });
        return scores;""")


def expected_scores(text, options=()):
    return {scale: r.get("score") for scale, r in score_of(text, options).items()}


def wait_for_scores(browser, text, what, options=()):
    expected = expected_scores(text, options)
    try:
        settled_wait(browser).until(lambda b: shown_scores(b) == expected)
        check(True, what)
    except TimeoutException:
        check(False, "%s: shown %r, lexoma-score %r" % (what, shown_scores(browser), expected))


def paste(browser, area, text):
    # insertText goes through the editor as a paste does: one input event.
    area.click()
    browser.execute_script(
        "arguments[0].focus(); arguments[0].select();"
        "document.execCommand('insertText', false, arguments[1]);", area, text)


def count(browser, selector):
    return len(browser.find_elements(By.CSS_SELECTOR, selector))


def check_keyboard(browser):
    body = browser.find_element(By.TAG_NAME, "body")
    body.click()
    browser.execute_script("document.activeElement.blur()")
    reached = []
    for _ in range(20):
        browser.switch_to.active_element.send_keys(Keys.TAB)
        active = browser.switch_to.active_element
        reached.append(active.get_attribute("id") or active.tag_name)
    for wanted in ("text", "open", "show-personal-word", "marked"):
        check(wanted in reached, "Tab reaches #" + wanted + " (" + " ".join(reached) + ")")


def check_evidence(browser, features):
    if "evidence" not in features:
        check(count(browser, "#marked [class*=mark-]") == 0, "no marks without evidence")
        print("note: this server sends no evidence; marks in the text are not checked")
        return
    check(count(browser, "#marked .mark-personal-word") > 0, "personal words are marked")
    box = browser.find_element(By.ID, "show-personal-word")
    box.send_keys(Keys.SPACE)
    settled_wait(browser).until(lambda b: not box.is_selected())
    check(count(browser, "#marked .mark-personal-word") == 0,
          "switching personal words off removes their marks")
    check(count(browser, "#marked .mark-personal-sentence") > 0,
          "the other kinds stay marked")
    box.send_keys(Keys.SPACE)
    check(count(browser, "#marked .mark-personal-word") > 0, "switching them on marks them again")


def check_style(browser, area):
    """The style findings marked by their rules, hedges hidden until their
    box is ticked, each kind hidden by its own box."""
    text = ("We left in order to eat, and perhaps the pie was eaten very quickly by the cook. " * 3)
    paste(browser, area, text)
    try:
        settled_wait(browser).until(lambda b: count(b, "#marked .mark-wordy-phrase") > 0)
    except TimeoutException:
        check(False, "style findings are marked")
        return
    for kind, wanted in [("passive-voice", 3), ("wordy-phrase", 3), ("adverb", 6), ("hedge", 0)]:
        got = count(browser, "#marked .mark-" + kind)
        check(got == wanted, "%s marked %d times (%d wanted)" % (kind, got, wanted))
    title = browser.find_element(By.CSS_SELECTOR, "#marked .mark-wordy-phrase").get_attribute("title")
    check('use "to"' in title, "a wordy phrase's title offers its shorter form: %r" % title)
    for kind, ticked in [("hedge", 3), ("passive-voice", 0)]:
        box = browser.find_element(By.ID, "show-" + kind)
        was = box.is_selected()
        box.send_keys(Keys.SPACE)
        settled_wait(browser).until(lambda b: box.is_selected() != was)
        got = count(browser, "#marked .mark-" + kind)
        check(got == ticked, "%s switched %s: %d marks" % (kind, "on" if not was else "off", got))
        box.send_keys(Keys.SPACE)


def check_short_text(browser, area):
    """A text under 100 words: each scale under its title, the words so far,
    and no message that names a file."""
    with open(os.path.join(SOURCE, "samples", "short.txt"), "rb") as f:
        short = f.read().decode("utf-8")
    paste(browser, area, short)
    status = browser.find_element(By.ID, "status")
    wanted = "Too short to rate: 37 of the 100 words a sample needs."
    try:
        settled_wait(browser).until(lambda b: status.text == wanted)
        check(True, "a short text: " + wanted)
    except TimeoutException:
        check(False, "a short text: status %r" % status.text)
    titles = [h.text for h in browser.find_elements(By.CSS_SELECTOR, "#scales h3")]
    check(titles == ["Rudolf Flesh Reading Ease", "Rudolf Flesh Human Interest",
                     "Approximate Negativity"], "a short text: each scale under its title %r" % titles)
    shown = browser.find_element(By.ID, "scales").text
    check(shown.count("37 of the 100 words a sample needs.") == 3 and "File" not in shown,
          "a short text: the words so far under each scale, no file named: %r" % shown)


def check_markup_choice(browser, area):
    """Markdown chosen beside the text box is rated as its prose."""
    with open(os.path.join(SOURCE, "tests", "engine", "markup", "guide.md"), "rb") as f:
        guide = f.read()
    choice = browser.find_element(By.ID, "markup")
    choice.send_keys("Markdown")
    settled_wait(browser).until(lambda b: choice.get_attribute("value") == "markdown")
    paste(browser, area, guide.decode("utf-8"))
    wait_for_scores(browser, guide, "Markdown chosen: scores equal lexoma-score --markup=markdown",
                    ["--markup=markdown"])
    check(expected_scores(guide) != expected_scores(guide, ["--markup=markdown"]),
          "the guide rates otherwise as text")
    # A file opened is read by its extension.
    letter = os.path.join(SOURCE, "tests", "engine", "markup", "letter.html")
    picker = browser.find_element(By.ID, "file")
    browser.execute_script("arguments[0].classList.remove('hidden')", picker)
    picker.send_keys(letter)
    settled_wait(browser).until(lambda b: choice.get_attribute("value") == "html")
    with open(letter, "rb") as f:
        wait_for_scores(browser, f.read(), "letter.html opened: read as HTML", ["--markup=html"])
    browser.execute_script("arguments[0].classList.add('hidden')", picker)
    choice.send_keys("Text")


def browser_errors(browser):
    return [entry["message"] for entry in browser.get_log("browser")
            if entry["level"] == "SEVERE"]


def main():
    os.makedirs(ARTEFACTS, exist_ok=True)
    with open(os.path.join(SOURCE, "samples", "dialogue.txt"), "rb") as f:
        text = f.read().decode("utf-8")
    profile = tempfile.mkdtemp(prefix="lexoma-chromium-")
    browser = None
    try:
        with WebServer(WEB) as server:
            browser = start_browser(profile)
            browser.get(server.url)
            settled_wait(browser).until(
                lambda b: b.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "yes")
            features = browser.execute_script(
                "return fetch('/api/health').then(r => r.json()).then(h => h.features)")
            area = browser.find_element(By.ID, "text")
            paste(browser, area, text)
            wait_for_scores(browser, text.encode(), "pasted dialogue.txt: scores equal lexoma-score's")
            check("Dramatic" in browser.find_element(By.ID, "scales").text,
                  "category of the human-interest scale shown")

            browser.execute_script("window.lexomaSamePage = true")
            added = " You never did. Why not? We will not wait!"
            area.send_keys(Keys.END, added)
            wait_for_scores(browser, (text + added).encode(), "typing rates again")
            check(browser.execute_script("return window.lexomaSamePage === true"),
                  "no page reload while typing")

            check_evidence(browser, features)
            check_keyboard(browser)

            with open(os.path.join(SOURCE, "samples", "dense.txt"), "rb") as f:
                dense = f.read().decode("utf-8")
            paste(browser, area, dense)
            wait_for_scores(browser, dense.encode(), "pasted dense.txt: scores equal lexoma-score's")
            if "evidence" in features:
                check(count(browser, "#marked .mark-long-word") > 0, "long words are marked")
                check(count(browser, "#marked .mark-long-sentence") > 0,
                      "long sentences are marked")
            check_style(browser, area)
            check_short_text(browser, area)
            check_markup_choice(browser, area)
            errors = browser_errors(browser)
            check(errors == [], "no errors in the browser's console: %r" % errors)
            browser.execute_script("window.scrollTo(0, 0)")
            shot = os.path.join(ARTEFACTS, "lexoma-web.png")
            check(browser.save_screenshot(shot), "screenshot saved as " + shot)
            browser.execute_script("document.getElementById('evidence').scrollIntoView()")
            shot = os.path.join(ARTEFACTS, "lexoma-web-evidence.png")
            check(browser.save_screenshot(shot), "screenshot saved as " + shot)
    finally:
        if browser is not None:
            browser.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
