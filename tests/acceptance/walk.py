"""The acceptance walk: the built client, with its real module, a real keyring and the reference
portal, used through the accessibility tree the way a screen reader user would. Each step ends
with a screenshot in <build>/acceptance/ and an audit of the names of every control showing.

Run by run-walk.sh (a virtual X server, a private session bus); exits 1 on the first failure with
the step, the page and the control that failed."""

import argparse
import shutil
import signal
import sys
import time
from pathlib import Path

import pyatspi as R

from processes import DEMO_EMAIL, Client, Portal
from screen_reader import Screen, WalkFailure

TABS = ("Home", "News", "Documents", "Wishlist", "Profile")
# Sample content of the reference portal.
NEWS_POST = "Overlock season offer"
RELATED_ITEM = "Bobbin for light fabrics"
MEDIA_PDF = "Maintenance guide LS-200"
MEDIA_VIDEO = "Changing the needle"


class Walk:
    def __init__(self, build, output):
        self.output = output
        self.portal = Portal(build, output / "portal-data", output / "portal.log")
        self.client = Client(build, output / "client.log")
        self.screen = Screen("veltra", output)

    def start_client(self):
        self.client.start(self.portal)
        self.screen.connect()

    def restart_client(self):
        self.client.stop()
        self.start_client()

    def on_page(self, title):
        """Waits for the page whose top bar carries title, then audits it."""
        self.screen.wait_for(R.ROLE_LABEL, title)
        self.screen.audit()

    def tab(self, name):
        self.screen.press(R.ROLE_CHECK_BOX, name)
        self.on_page(name)

    def set_quantity(self, item, quantity):
        self.screen.type_into(R.ROLE_TEXT, item, quantity)
        self.expect_quantity(item, quantity)

    def expect_quantity(self, item, quantity):
        s = self.screen
        s.wait_until(lambda: s.text_of(s.wait_for(R.ROLE_TEXT, item)) == quantity,
                     f"the quantity of '{item}' showing {quantity}")

    def sign_in(self, password):
        s = self.screen
        s.type_into(R.ROLE_TEXT, "Username", DEMO_EMAIL)
        s.type_into(R.ROLE_PASSWORD_TEXT, "Password", password)
        s.press(R.ROLE_PUSH_BUTTON, "Sign In")


# --- the steps, in order ----------------------------------------------------------------------------

def sign_in_asks_for_both_fields(w):
    s = w.screen
    s.wait_for(R.ROLE_PUSH_BUTTON, "Sign In")
    s.audit()
    s.press(R.ROLE_PUSH_BUTTON, "Sign In")
    s.wait_until(lambda: len(s.find_all(R.ROLE_LABEL, "This field is required.")) == 2,
                 "an empty form marking both fields as required")


def wrong_password_is_refused(w):
    s = w.screen
    w.sign_in("not-the-demo-password")
    s.wait_until(lambda: len(s.find_all(R.ROLE_LABEL, "Invalid credentials.")) == 2,
                 "a wrong password marking the credentials as invalid")


def right_password_opens_home(w):
    w.sign_in(w.portal.demo_password)
    w.on_page("Home")


def every_tab_opens_its_page(w):
    for name in TABS[1:] + TABS[:1]:
        w.tab(name)


def news_post_related_items_keep_a_quantity(w):
    s = w.screen
    w.tab("News")
    s.press(R.ROLE_PUSH_BUTTON, NEWS_POST)
    w.on_page("News detail")
    s.press(R.ROLE_PUSH_BUTTON, "Related items")
    s.wait_for(R.ROLE_PUSH_BUTTON, "Save")
    s.audit()
    w.set_quantity(RELATED_ITEM, "3")
    s.press(R.ROLE_PUSH_BUTTON, f"{RELATED_ITEM}, One more")
    w.expect_quantity(RELATED_ITEM, "4")
    s.press(R.ROLE_PUSH_BUTTON, "Save")
    s.wait_gone(R.ROLE_PUSH_BUTTON, "Save")
    # Opened again, the sheet shows what was saved.
    s.press(R.ROLE_PUSH_BUTTON, "Related items")
    w.expect_quantity(RELATED_ITEM, "4")
    s.press(R.ROLE_PUSH_BUTTON, "Close")
    s.wait_gone(R.ROLE_PUSH_BUTTON, "Save")
    s.press(R.ROLE_PUSH_BUTTON, "Back")
    w.on_page("News")


def media_pdf_opens(w):
    s = w.screen
    w.tab("Documents")
    s.press(R.ROLE_PUSH_BUTTON, MEDIA_PDF)
    w.on_page(MEDIA_PDF)
    s.wait_for(R.ROLE_FILLER, "Pages of the document")
    s.press(R.ROLE_PUSH_BUTTON, "Back")
    w.on_page("Documents")


def media_video_plays(w):
    s = w.screen
    s.press(R.ROLE_PUSH_BUTTON, MEDIA_VIDEO)
    w.on_page(MEDIA_VIDEO)
    s.wait_for(R.ROLE_SLIDER, "Position")
    # It plays by itself and ends at its length (a four-second clip).
    s.wait_for(R.ROLE_LABEL, "0:04 / 0:04")
    s.press(R.ROLE_PUSH_BUTTON, "Back")
    w.on_page("Documents")


STEPS = [
    sign_in_asks_for_both_fields,
    wrong_password_is_refused,
    right_password_opens_home,
    every_tab_opens_its_page,
    news_post_related_items_keep_a_quantity,
    media_pdf_opens,
    media_video_plays,
]


def run(walk):
    s = walk.screen
    walk.portal.start()
    walk.start_client()
    for step in STEPS:
        s.step = step.__name__.replace("_", " ")
        started = time.monotonic()
        step(walk)
        s.audit()
        s.screenshot(step.__name__)
        print(f"ok {s.step} ({time.monotonic() - started:.1f} s)", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, required=True, help="the build folder holding veltra")
    build = parser.parse_args().build.resolve()
    output = build / "acceptance"
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)

    # A time-out or an interrupt still stops the client and the portal (the finally below).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    walk = Walk(build, output)
    started = time.monotonic()
    try:
        run(walk)
    except WalkFailure as failure:
        walk.screen.screenshot("failure")
        print(f"FAIL {failure}", file=sys.stderr)
        print("Showing controls at the failure:\n" + walk.screen.dump(), file=sys.stderr)
        print(f"Screenshots and logs: {output}", file=sys.stderr)
        return 1
    finally:
        walk.client.stop()
        walk.portal.stop()
    print(f"The walk passed in {time.monotonic() - started:.0f} s; screenshots in {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
