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
        cls.frame = wait_for(application)[0]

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
        # Each edit and drop-down is labelled by the one label before it (Qt's lists report no
        # label).
        for index, node in enumerate(children(self.frame)):
            if node.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX):
                continue
            labels = [relation.getTarget(i).name for relation in node.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for i in range(relation.getNTargets())]
            self.assertEqual(labels, [children(self.frame)[index - 1].name], node.name)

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
