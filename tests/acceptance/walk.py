"""The acceptance walk: the built client, with its real module, a real keyring and the reference
portal, used through the accessibility tree the way a screen reader user would. Each step ends
with a screenshot in <build>/acceptance/ and an audit of the names of every control showing.

Run by run-walk.sh (a virtual X server, a private session bus); exits 1 on the first failure with
the step, the page and the control that failed."""

import argparse
import shutil
import signal
import subprocess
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
BRAND_CATEGORY = "Overlock"
BRAND_CATALOGUE = "Brevis spare parts catalogue"
LISTED_ITEM = "BR-40003"
# A code printed on the catalogue's first page, as the page prints it: without the brand's prefix.
CATALOGUE_CODE = "40001"
# Another code of the same page, found by typing it in the catalogue's find bar.
FOUND_CODE = "40002"
# What the walk puts in its wishlist.
WISHLIST_NAME = "Walk wishlist"
WISHLIST_NOTE = "Deliver to the second floor"
LISTED_QUANTITY = "42"
CUSTOM_CODE = "WALK-1"
CUSTOM_NAME = "Walk custom part"
CUSTOM_QUANTITY = "2"
CATALOGUE_QUANTITY = "5"
FOUND_QUANTITY = "1"


class Walk:
    def __init__(self, build, output):
        self.output = output
        self.portal = Portal(build, output / "portal-data", output / "portal.log")
        self.client = Client(build, output / "client.log")
        self.screen = Screen("veltra", output)
        self.photo = output / "walk-photo.jpg"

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

    def back_to(self, title):
        self.screen.press(R.ROLE_PUSH_BUTTON, "Back")
        self.on_page(title)

    def tab(self, name):
        self.screen.press(R.ROLE_CHECK_BOX, name)
        self.on_page(name)

    def tab_by_keys(self, name):
        """Goes to a tab as a keyboard user does: Tab until its button holds the focus, then Space."""
        self.screen.tab_to(name)
        self.screen.key("space")
        self.on_page(name)
        self.screen.audit_focus()

    def visit_document(self, name, role, shown):
        """Opens a document of the documents page, waits for what shows it, and goes back."""
        s = self.screen
        s.press(R.ROLE_PUSH_BUTTON, name)
        self.on_page(name)
        s.wait_for(role, shown)
        s.audit()
        self.back_to("Documents")

    def set_quantity(self, item, quantity):
        self.screen.type_into(R.ROLE_TEXT, item, quantity)
        self.expect_quantity(item, quantity)

    def expect_quantity(self, item, quantity):
        s = self.screen
        s.wait_until(lambda: s.text_of(s.wait_for(R.ROLE_TEXT, item)) == quantity,
                     f"the quantity of '{item}' showing {quantity}")

    def type_keys(self, text):
        for character in text:
            self.screen.key(character)

    def uploaded_wishlist(self):
        for upload in self.portal.admin_get("uploads/wishlists"):
            if upload["wishlist"].get("name") == WISHLIST_NAME:
                return upload["wishlist"]
        return None

    def check_upload(self):
        """The portal holds the wishlist as the walk made it, and the archive of its photo."""
        wishlist = self.uploaded_wishlist()
        rows = {row.get("itemCode"): row for row in wishlist.get("wishlistItems", [])}
        expected = {LISTED_ITEM: int(LISTED_QUANTITY), CUSTOM_CODE: int(CUSTOM_QUANTITY),
                    CATALOGUE_CODE: int(CATALOGUE_QUANTITY), FOUND_CODE: int(FOUND_QUANTITY)}
        for code, quantity in expected.items():
            if code not in rows:
                self.screen.fail(f"the uploaded wishlist has no row {code} (rows: {sorted(rows)})")
            if rows[code].get("itemQuantity") != quantity:
                self.screen.fail(f"the uploaded row {code} has the quantity {rows[code].get('itemQuantity')}, "
                                 f"not {quantity}")
        if wishlist.get("note") != WISHLIST_NOTE:
            self.screen.fail(f"the uploaded wishlist's note is {wishlist.get('note')!r}, not {WISHLIST_NOTE!r}")
        archives = self.portal.admin_get("uploads/archives")
        if not any(archive["accepted"] for archive in archives):
            self.screen.fail(f"the portal holds no photo archive with a photo (archives: {archives})")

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
    w.back_to("News")


def media_pdf_opens(w):
    w.tab("Documents")
    w.visit_document(MEDIA_PDF, R.ROLE_FILLER, "Pages of the document")


def media_video_plays(w):
    # It plays by itself and ends at its length (a four-second clip).
    w.visit_document(MEDIA_VIDEO, R.ROLE_LABEL, "0:04 / 0:04")


def new_wishlist_gets_a_name(w):
    s = w.screen
    w.tab("Wishlist")
    s.press(R.ROLE_PUSH_BUTTON, "New wishlist")
    w.on_page("Brand")
    s.type_into(R.ROLE_TEXT, "Wishlist description", WISHLIST_NAME)


def catalogue_codes_take_quantities(w):
    s = w.screen
    s.press(R.ROLE_PUSH_BUTTON, BRAND_CATEGORY)
    w.on_page("PDF Brand list")
    s.press(R.ROLE_PUSH_BUTTON, BRAND_CATALOGUE)
    s.wait_for(R.ROLE_LIST, "Pages of the catalogue", timeout=120)
    # The codes marked on the page read as buttons named by code and item; pressing one opens the
    # page's items with that one first.
    code = s.wait_for(R.ROLE_PUSH_BUTTON, within=s.wait_for(R.ROLE_PANEL, "Marked codes of the page"),
                      contains=f"{CATALOGUE_CODE}, ", timeout=120)
    s.audit()
    item_name = code.name.split(", ", 1)[1]
    s.act(code)
    s.wait_for(R.ROLE_LABEL, "Items")
    s.audit()
    w.set_quantity(item_name, CATALOGUE_QUANTITY)
    s.press(R.ROLE_PUSH_BUTTON, "Close")
    s.wait_gone(R.ROLE_TEXT, item_name)
    # Find in catalogue: Ctrl+F, a code typed, Enter on the first find opens its page's items.
    s.key("ctrl+f")
    s.type_into(R.ROLE_TEXT, "Find a code or name in the catalogue", FOUND_CODE)
    finds = s.wait_for(R.ROLE_LIST, "Codes found in the catalogue")
    found = s.wait_for(R.ROLE_LIST_ITEM, within=finds, contains=f"{FOUND_CODE}  ")
    s.audit()
    # A find reads "code  name" over its page.
    found_name = found.name.split("  ", 1)[1].split("\n", 1)[0]
    s.key("Return")
    s.wait_gone(R.ROLE_LIST, "Codes found in the catalogue")
    w.set_quantity(found_name, FOUND_QUANTITY)
    s.press(R.ROLE_PUSH_BUTTON, "Close")
    s.wait_gone(R.ROLE_TEXT, found_name)
    w.back_to("PDF Brand list")
    w.back_to("Brand")


def item_found_by_typing_takes_a_quantity(w):
    s = w.screen
    s.press(R.ROLE_PUSH_BUTTON, "Add items from list")
    w.on_page("Items")
    s.type_into(R.ROLE_TEXT, "Cerca", LISTED_ITEM)
    row = s.wait_for(R.ROLE_LIST_ITEM, contains=f"{LISTED_ITEM},")
    s.audit()
    # A screen reader user sets the row's quantity control, which is named with the item.
    quantity = s.wait_for(R.ROLE_SPIN_BUTTON, within=row, contains="Quantity")
    quantity.queryValue().currentValue = float(LISTED_QUANTITY)
    s.wait_until(lambda: any(cell.name.endswith(f", {LISTED_QUANTITY}")
                             for cell in s.find_all(R.ROLE_LIST_ITEM, contains=f"{LISTED_ITEM},")),
                 f"the row of {LISTED_ITEM} announcing the quantity {LISTED_QUANTITY}")


def custom_item_with_a_photo_from_a_file(w):
    s = w.screen
    s.press(R.ROLE_PUSH_BUTTON, "Custom item")
    w.on_page("Custom item")
    s.type_into(R.ROLE_TEXT, "Custom item code", CUSTOM_CODE)
    s.type_into(R.ROLE_TEXT, "Custom item name", CUSTOM_NAME)
    s.type_into(R.ROLE_TEXT, "Custom item quantity", CUSTOM_QUANTITY)
    s.press(R.ROLE_PUSH_BUTTON, "Camera")
    s.press(R.ROLE_PUSH_BUTTON, "Add photos")
    s.press(R.ROLE_PUSH_BUTTON, "Gallery")
    # The file dialog, found and filled like any other window.
    s.type_into(R.ROLE_TEXT, "File name:", str(w.photo))
    s.audit()
    s.press(R.ROLE_PUSH_BUTTON, "Open")
    s.wait_for(R.ROLE_FILLER, "Photo 1")
    s.audit()
    w.back_to("Custom item")
    s.press(R.ROLE_PUSH_BUTTON, "Back")
    s.wait_for(R.ROLE_LABEL, "Would you like to save the changes, remain or quit without saving?")
    s.audit()
    # The question's own Save: the page has one of the same name behind it.
    question = s.wait_for(R.ROLE_FILLER, "Attention!")
    s.press(R.ROLE_PUSH_BUTTON, "Save", within=question)
    w.on_page("Items")


def finalised_wishlist_reaches_the_portal(w):
    s = w.screen
    s.press(R.ROLE_PUSH_BUTTON, "Cart")
    w.on_page("Cart")
    s.type_into(R.ROLE_TEXT, "Note", WISHLIST_NOTE)
    s.press(R.ROLE_PUSH_BUTTON, "Complete")
    s.press(R.ROLE_PUSH_BUTTON, "Finalize")
    s.wait_until(lambda: w.uploaded_wishlist() is not None, f"the portal receiving the wishlist '{WISHLIST_NAME}'",
                 timeout=120)
    s.audit()
    w.check_upload()


def sign_out_and_in_again(w):
    s = w.screen
    w.tab("Profile")
    s.press(R.ROLE_PUSH_BUTTON, "Sign out")
    s.press(R.ROLE_PUSH_BUTTON, "OK")
    s.wait_for(R.ROLE_PUSH_BUTTON, "Sign In")
    s.audit()
    w.sign_in(w.portal.demo_password)
    w.on_page("Home")


def keyboard_only_pages_and_shortcuts(w):
    """The tabs, the shortcuts overview and a refresh with real key presses only."""
    s = w.screen
    s.audit_focus()
    # The shortcuts overview opens from anywhere; Escape closes it and gives the focus back.
    s.key("F1")
    s.wait_for_focus("Keyboard shortcuts")
    s.audit()
    s.key("Escape")
    s.wait_until(lambda: s.focused_name() != "Keyboard shortcuts", "Escape closing the shortcuts overview")
    s.audit_focus()
    w.tab_by_keys("News")
    s.key("F5")
    s.wait_for(R.ROLE_PUSH_BUTTON, NEWS_POST)
    s.audit_focus()
    w.tab_by_keys("Documents")
    w.tab_by_keys("Wishlist")
    w.tab_by_keys("Profile")
    w.tab_by_keys("Home")


def offline_start_shows_what_was_stored(w):
    s = w.screen
    w.portal.stop()
    # The next start finds the portal down and goes on with the stored session: what shows comes
    # from the client's own store and keyring.
    w.restart_client()
    w.on_page("Home")
    w.tab("News")
    s.wait_for(R.ROLE_PUSH_BUTTON, NEWS_POST)
    w.tab("Documents")
    # The media documents, although the brand catalogues were downloaded after them.
    s.wait_for(R.ROLE_PUSH_BUTTON, MEDIA_PDF)
    s.wait_for(R.ROLE_PUSH_BUTTON, MEDIA_VIDEO)
    w.tab("Wishlist")
    s.wait_for(R.ROLE_LIST_ITEM, contains="Items: 4")


STEPS = [
    sign_in_asks_for_both_fields,
    wrong_password_is_refused,
    right_password_opens_home,
    every_tab_opens_its_page,
    keyboard_only_pages_and_shortcuts,
    news_post_related_items_keep_a_quantity,
    media_pdf_opens,
    media_video_plays,
    new_wishlist_gets_a_name,
    catalogue_codes_take_quantities,
    item_found_by_typing_takes_a_quantity,
    custom_item_with_a_photo_from_a_file,
    finalised_wishlist_reaches_the_portal,
    sign_out_and_in_again,
    offline_start_shows_what_was_stored,
]


def run(walk):
    s = walk.screen
    subprocess.run(["convert", "-size", "320x240", "gradient:orange-brown", str(walk.photo)], check=True)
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
