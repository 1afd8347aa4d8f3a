#!/usr/bin/env python3
"""Reads Passungen.exe, passungen-tabelle.exe and Passungsrechner.exe back: their version
blocks, icons (every size, and the 32 x 32 one in 16 colours), Passungen's About picture, their
manifests, and the DLLs they import (those of Windows only: the programs are linked
statically)."""
import struct
import sys
import unittest

import pefile

EXE = None
CONSOLE_EXE = None
RECHNER_EXE = None

SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
    "ole32.dll", "oleaut32.dll", "shell32.dll", "user32.dll", "uxtheme.dll", "windowscodecs.dll",
}


def resources(pe, type_id):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            for named in entry.directory.entries:
                for language in named.directory.entries:
                    data = language.data.struct
                    yield named, language, pe.get_data(data.OffsetToData, data.Size)


def the_manifest(test, pe):
    manifests = [data.decode("utf-8") for _, _, data in
                 resources(pe, pefile.RESOURCE_TYPE["RT_MANIFEST"])]
    test.assertEqual(len(manifests), 1)
    return manifests[0]


def german_strings(test, pe):
    """The version block's one string table, German in code page 1252, as a dict."""
    tables = {t.LangID: t.entries for info in pe.FileInfo[0]
              if info.Key == b"StringFileInfo" for t in info.StringTable}
    test.assertEqual(list(tables), [b"040704E4"])
    return {k.decode(): v.decode("utf-8") for k, v in tables[b"040704E4"].items()}


def expect_plain_user_program(test, manifest, name):
    """Runs with the user's rights, takes paths beyond 260 characters, knows Windows 10/11."""
    test.assertIn(f'name="{name}" version="1.1.1.0"', manifest)
    test.assertIn('<requestedExecutionLevel level="asInvoker" uiAccess="false"/>', manifest)
    test.assertIn(">true</longPathAware>", manifest)
    test.assertIn('<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>', manifest)


class ExecutableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(EXE)

    def test_version_strings_are_german_in_code_page_1252(self):
        strings = german_strings(self, self.pe)
        self.assertEqual(strings["FileVersion"], "1.1.1.0")
        self.assertEqual(strings["ProductVersion"], "1.0.1.0")
        self.assertEqual(strings["FileDescription"],
                         "Nachschlagewerk f\u00fcr Passungen nach DIN ISO 282-6 von 1990-11")
        self.assertEqual(strings["Comments"], "Dieses Programm wurde nach bestem (Ge)Wissen "
                         "Programmier - aber ohne Haftung !")
        self.assertEqual(strings["LegalTrademarks"], "")
        self.assertEqual(strings["OriginalFilename"], "Passungen.exe")
        for key in ("CompanyName", "ProductName", "InternalName", "LegalCopyright"):
            self.assertTrue(strings[key], key)

    def test_translation_and_fixed_versions(self):
        for info in self.pe.FileInfo[0]:
            if info.Key == b"VarFileInfo":
                self.assertEqual(info.Var[0].entry, {b"Translation": "0x0407 0x04e4"})
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        version = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                   fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
        self.assertEqual(version, (1, 1, 1, 0))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS),
                         (fixed.FileVersionMS, fixed.FileVersionLS))
        self.assertEqual(fixed.FileType, 1)  # VFT_APP

    def test_icon_holds_every_size_and_the_32_by_32_one_in_16_colours(self):
        groups = list(resources(self.pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"]))
        self.assertEqual(len(groups), 1)
        _, _, data = groups[0]
        count = struct.unpack_from("<HHH", data)[2]
        # GRPICONDIRENTRY: width, height, colour count, reserved, planes, bits, size, id
        entries = [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i) for i in range(count)]
        images = sorted(((w or 256), (h or 256), bits) for w, h, _, _, _, bits, _, _ in entries)
        self.assertEqual(images, [(16, 16, 32), (24, 24, 32), (32, 32, 4), (32, 32, 32),
                                  (48, 48, 32), (256, 256, 32)])
        self.assertEqual([colours for _, _, colours, _, _, bits, _, _ in entries if bits == 4],
                         [16])

        # Each image as its entry says: the largest a PNG, the others bitmaps of their size.
        icons = {named.id: image for named, _, image in
                 resources(self.pe, pefile.RESOURCE_TYPE["RT_ICON"])}
        for width, height, _, _, _, bits, size, ident in entries:
            with self.subTest(width=width or 256, bits=bits):
                image = icons[ident]
                self.assertEqual(len(image), size)
                if width == 0:
                    self.assertTrue(image.startswith(b"\x89PNG\r\n\x1a\n"))
                    self.assertEqual(struct.unpack_from(">II", image, 16), (256, 256))
                else:
                    # the bitmap holds the image and its mask: twice the height
                    w, h, _, depth = struct.unpack_from("<iiHH", image, 4)
                    self.assertEqual((w, h, depth), (width, 2 * height, bits))

    def test_about_picture_is_113_by_127_in_24_bit_colour(self):
        bitmaps = {str(named.name): data for named, _, data in
                   resources(self.pe, pefile.RESOURCE_TYPE["RT_BITMAP"])}
        self.assertIn("ABOUT", bitmaps)
        width, height, _, bits = struct.unpack_from("<iiHH", bitmaps["ABOUT"], 4)
        self.assertEqual((width, height, bits), (113, 127, 24))

    def test_manifest_asks_for_common_controls_6_and_dpi_awareness(self):
        manifest = the_manifest(self, self.pe)
        self.assertIn('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"', manifest)
        # Each monitor's own density, with the older systems' forms of it as fallbacks.
        self.assertIn(">PerMonitorV2, PerMonitor</dpiAwareness>", manifest)
        self.assertIn(">true/pm</dpiAware>", manifest)
        expect_plain_user_program(self, manifest, "Passungen")

    def test_a_windows_program_that_needs_no_dlls_beyond_those_of_windows(self):
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, 2)  # IMAGE_SUBSYSTEM_WINDOWS_GUI
        imported = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertLessEqual(imported, SYSTEM_DLLS)


class ConsoleExecutableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(CONSOLE_EXE)

    def test_version_block_names_the_console_program_with_the_release(self):
        strings = german_strings(self, self.pe)
        self.assertEqual(strings["OriginalFilename"], "passungen-tabelle.exe")
        self.assertEqual((strings["FileVersion"], strings["ProductVersion"]), ("1.1.1.0",) * 2)
        for key in ("CompanyName", "ProductName", "FileDescription", "LegalCopyright"):
            self.assertTrue(strings[key], key)
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x10001, 0x10000))

    def test_icon_and_manifest_of_a_plain_user_program(self):
        self.assertEqual(len(list(resources(self.pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"]))), 1)
        expect_plain_user_program(self, the_manifest(self, self.pe), "passungen-tabelle")

    def test_a_console_program_that_needs_no_dlls_beyond_those_of_windows(self):
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, 3)  # IMAGE_SUBSYSTEM_WINDOWS_CUI
        imported = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertLessEqual(imported, SYSTEM_DLLS)


class RechnerExecutableTest(unittest.TestCase):
    """Passungsrechner.exe names itself, not Passungen, where Windows shows a program's name
    (Explorer's details, Task Manager, the manifest's identity)."""

    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(RECHNER_EXE)

    def test_version_block_names_passungsrechner_with_the_release(self):
        strings = german_strings(self, self.pe)
        self.assertEqual((strings["OriginalFilename"], strings["InternalName"]),
                         ("Passungsrechner.exe", "Passungsrechner"))
        self.assertTrue(strings["FileDescription"].startswith("Passungsrechner"))
        self.assertEqual((strings["FileVersion"], strings["ProductVersion"]), ("1.1.1.0",) * 2)
        for key in ("CompanyName", "ProductName", "LegalCopyright"):
            self.assertTrue(strings[key], key)

    def test_icon_and_manifest_of_a_per_monitor_window_program(self):
        self.assertEqual(len(list(resources(self.pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"]))), 1)
        manifest = the_manifest(self, self.pe)
        self.assertIn(">PerMonitorV2, PerMonitor</dpiAwareness>", manifest)
        expect_plain_user_program(self, manifest, "Passungsrechner")
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, 2)  # IMAGE_SUBSYSTEM_WINDOWS_GUI
        imported = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertLessEqual(imported, SYSTEM_DLLS)


if __name__ == "__main__":
    EXE = sys.argv.pop(1)
    CONSOLE_EXE = sys.argv.pop(1)
    RECHNER_EXE = sys.argv.pop(1)
    unittest.main(verbosity=2)
