#!/usr/bin/env python3
"""Passungsrechner as a screen reader meets it through AT-SPI (run-with-screen-reader-bus.sh):
each input once, after the label that names it, every name as it is read (without the
accelerator's mark), the check box and the zone picture in their roles, and the picture's
description, which says in words what it shows."""
import os
import subprocess
import sys
import tempfile
import unittest

import pyatspi

from screen_reader_test import children, descendants, keys, named, run_for, wait_for

PROGRAM = None


class RechnerScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The last run's inputs are not this test's.
        cls.settings = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=cls.settings.name)
        cls.program = subprocess.Popen([PROGRAM], env=env)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "passungsrechner" and app.childCount:
                    return app
            return None
        cls.app = wait_for(application)
        cls.frame = cls.app[0]

    @classmethod
    def tearDownClass(cls):
        cls.program.terminate()
        cls.program.wait(10)
        cls.settings.cleanup()

    def test_each_control_is_read_once_in_its_role_and_after_its_label(self):
        read = [(node.getRoleName(), node.name) for node in children(self.frame)]
        self.assertEqual(read, [
            ("label", "Nennmaß in mm:"), ("text", "Nennmaß in mm"),
            ("label", "Bohrung:"), ("list", "Toleranzklasse der Bohrung"),
            ("label", "Welle:"), ("list", "Toleranzklasse der Welle"),
            ("label", "Istmaß in mm:"), ("text", "Istmaß in mm"),
            ("check box", "gemessen an der Welle"),
            ("label", "Temperatur der Bohrung in °C:"),
            ("text", "Temperatur der Bohrung in Grad Celsius"),
            # Qt names a drop-down by its chosen item on Linux; its label comes as a relation.
            ("label", "Werkstoff:"), ("combo box", "Stahl"),
            ("label", "Temperatur der Welle in °C:"),
            ("text", "Temperatur der Welle in Grad Celsius"),
            ("label", "Werkstoff:"), ("combo box", "Stahl"),
            ("label", "Ergebnis:"), ("text", "Ergebnis"),
            ("push button", "Tabelle kopieren"), ("push button", "Zeichnungseintrag kopieren"),
            ("push button", "Passung suchen ..."), ("push button", "Schließen"),
            ("label", "Toleranzfelder:"), ("image", "Bild der Toleranzfelder"),
            ("status bar", ""),
        ])
        self.assert_each_input_is_labelled_by_the_label_before_it(self.frame)

    def assert_each_input_is_labelled_by_the_label_before_it(self, window):
        read = children(window)
        for index, node in enumerate(read):
            if node.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST,
                                      pyatspi.ROLE_COMBO_BOX):
                continue
            labels = [relation.getTarget(i).name for relation in node.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for i in range(relation.getNTargets())]
            self.assertEqual(labels, [read[index - 1].name], node.name)

    # The search as it is read for each of its questions: the values' labels and names follow
    # the question.
    SEARCH_READ_FOR = [
        ("Klasse zu Abmaßen", [], [
            ("label", "Oberes Abmaß:"), ("text", "Oberes Abmaß in µm oder Grenzmaß in mm"),
            ("label", "Unteres Abmaß:"), ("text", "Unteres Abmaß in µm oder Grenzmaß in mm"),
        ], "in µm (+21, -13) oder als Grenzmaße in mm (25,021 25,000)"),
        ("Passungen zu Spielen", ["alt+p"], [
            ("label", "Kleinstes Spiel:"), ("text", "Kleinstes Spiel in µm"),
            ("label", "Größtes Spiel:"), ("text", "Größtes Spiel in µm"),
        ], "in µm, ein Übermaß negativ (-20)"),
    ]

    def test_search_is_read_through_with_each_input_after_its_label(self):
        edit = named(self.frame, pyatspi.ROLE_TEXT, "Nennmaß in mm")
        run_for(0.5, lambda: edit.queryComponent().grabFocus())
        run_for(1.5, lambda: keys("alt+u"))

        def search():
            for window in children(self.app):
                if window.getRole() == pyatspi.ROLE_DIALOG and window.name == "Passung suchen":
                    return window
            return None
        dialog = wait_for(search)
        try:
            for question, choose, values, hint in self.SEARCH_READ_FOR:
                with self.subTest(question=question):
                    run_for(1.0, lambda: keys(*choose) if choose else None)
                    read = [(node.getRoleName(), node.name) for node in children(dialog)]
                    self.assertEqual(read, [
                        ("label", "Nennmaß in mm:"), ("text", "Nennmaß in mm"),
                        ("radio button", "Klasse zu Abmaßen"),
                        ("radio button", "Passungen zu Spielen"),
                        *values,
                        ("check box", "jede Bohrung mit jeder Welle, nicht nur H und h"),
                        ("label", "Treffer:"), ("list", "Treffer"),
                        ("label", "Einzelheiten:"), ("text", "Einzelheiten"),
                        ("push button", "Übernehmen"), ("push button", "Abbrechen"),
                        ("label", hint), ("status bar", ""),
                    ])
                    self.assert_each_input_is_labelled_by_the_label_before_it(dialog)
        finally:
            run_for(1.0, lambda: keys("Escape"))
            # Without a window manager the keyboard stays with no window once the dialog goes.
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Passungsrechner$",
                            "windowfocus"],
                           check=True)

    def test_zone_picture_says_what_it_shows(self):
        edit = named(self.frame, pyatspi.ROLE_TEXT, "Nennmaß in mm")
        run_for(0.5, lambda: edit.queryComponent().grabFocus())
        run_for(2.0, lambda: keys("ctrl+a", "2", "5", "alt+b", "H", "7", "alt+w", "g", "6"))
        picture = named(self.frame, pyatspi.ROLE_IMAGE, "Bild der Toleranzfelder")
        self.assertEqual(picture.description,
                         "Toleranzfelder zur Nulllinie: Bohrung H7 von +21 µm bis 0 µm; "
                         "Welle g6 von -7 µm bis -20 µm")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    unittest.main(verbosity=2)
