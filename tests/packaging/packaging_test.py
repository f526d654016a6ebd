#!/usr/bin/env python3
"""What the installed program brings to a desktop: the launcher entry, the
software centre's metadata, the man pages, the bash completion, the install
tree and the .deb, each checked with the tool a distribution checks it with.

Run with the name of one test class (CTest runs each as its own test);
VARDIMO_BUILD_DIR names a build folder whose default targets are built.
"""

import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
PACKAGING = SOURCE / "packaging"
BUILD = Path(os.environ.get("VARDIMO_BUILD_DIR", SOURCE / "build"))
APP_ID = "io.github.vardimo.Vardimo"

# Every file `cmake --install` puts under the prefix.
INSTALLED = sorted(
    [
        "bin/vardimo",
        "bin/vardimo-cli",
        "share/applications/vardimo.desktop",
        "share/bash-completion/completions/vardimo-cli",
        "share/doc/vardimo/vardimo.html",
        "share/icons/hicolor/scalable/apps/vardimo.svg",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        "share/man/man1/vardimo.1",
        "share/man/man1/vardimo-cli.1",
    ]
    + [f"share/icons/hicolor/{n}x{n}/apps/vardimo.png" for n in (16, 32, 48, 64, 128, 256)]
)


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def project_version():
    cache = (BUILD / "CMakeCache.txt").read_text()
    return re.search(r"^CMAKE_PROJECT_VERSION:\w+=(.+)$", cache, re.M).group(1)


def files_under(root):
    return sorted(str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir())


def desktop_entry():
    entry = {}
    for line in (PACKAGING / "vardimo.desktop").read_text().splitlines():
        if "=" in line:
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


class DesktopEntry(unittest.TestCase):
    def test_validates_without_errors_or_warnings(self):
        result = run("desktop-file-validate", str(PACKAGING / "vardimo.desktop"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Hints are allowed: Utility and Science are both main categories on purpose.
        for line in (result.stdout + result.stderr).splitlines():
            self.assertNotRegex(line, r": (error|warning):", line)

    def test_names_the_installed_program_and_icon(self):
        entry = desktop_entry()
        self.assertEqual(entry["Exec"], "vardimo")
        self.assertEqual(entry["Icon"], "vardimo")
        self.assertEqual(entry["GenericName"], "Unit Converter")
        self.assertEqual(entry["Categories"], "Utility;Calculator;Science;")
        for word in ("units", "convert", "currency", "UTM"):
            self.assertIn(word, entry["Keywords"].split(";"))


class Metainfo(unittest.TestCase):
    def test_validates_and_lists_this_version(self):
        metainfo = BUILD / "packaging" / f"{APP_ID}.metainfo.xml"
        result = run("appstreamcli", "validate", "--no-net", "--no-color", str(metainfo))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        text = metainfo.read_text()
        self.assertIn(f'<release version="{project_version()}"', text)
        self.assertIn("<launchable type=\"desktop-id\">vardimo.desktop</launchable>", text)
        self.assertNotIn("@", text, "a placeholder was left unfilled")

    def test_screenshots_are_pictures_of_docs(self):
        text = (PACKAGING / f"{APP_ID}.metainfo.xml.in").read_text()
        pictures = re.findall(r"<image>@VARDIMO_SCREENSHOT_BASE@/([^<]+)</image>", text)
        self.assertTrue(pictures)
        for picture in pictures:
            self.assertTrue((SOURCE / "docs" / picture).is_file(), picture)


class ManPages(unittest.TestCase):
    def render(self, page, width=80):
        env = dict(os.environ, MANWIDTH=str(width), LC_ALL="C.UTF-8")
        result = run("man", "--warnings", "-l", str(page), env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "", f"{page} renders with warnings")
        return result.stdout

    def test_both_render_without_warnings(self):
        program = self.render(PACKAGING / "vardimo.1")
        self.assertIn("vardimo-cli(1)", program)
        self.render(BUILD / "packaging" / "vardimo-cli.1")

    def test_the_tool_page_carries_every_command_of_its_help(self):
        # Wide enough that no usage line is broken or hyphenated.
        page = self.render(BUILD / "packaging" / "vardimo-cli.1", width=400)
        page = re.sub(r"\s+", " ", page.replace("\u2010", "-").replace("\u2212", "-"))
        helptext = run(os.environ.get("VARDIMO_CLI", str(BUILD / "vardimo-cli")), "--help").stdout
        usages = re.findall(r"^  (\w+(?: [A-Z\[][^\n]*?)?)(?: {2,}|$)", helptext, re.M)
        self.assertGreaterEqual(len(usages), 9, helptext)
        for usage in usages:
            self.assertIn(re.sub(r"\s+", " ", usage.strip()), page)


class InstallTree(unittest.TestCase):
    def test_cmake_install_puts_every_file_in_its_place(self):
        with tempfile.TemporaryDirectory() as prefix:
            result = run("cmake", "--install", str(BUILD), "--prefix", prefix)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(files_under(Path(prefix)), INSTALLED)
            for size in (16, 256):
                png = Path(prefix) / f"share/icons/hicolor/{size}x{size}/apps/vardimo.png"
                kind = run("file", "-b", str(png)).stdout
                self.assertIn(f"PNG image data, {size} x {size}", kind)


class DebianPackage(unittest.TestCase):
    def test_package_carries_the_files_and_computed_depends(self):
        with tempfile.TemporaryDirectory() as out:
            result = run("cpack", "-G", "DEB", "-B", out, "--config", str(BUILD / "CPackConfig.cmake"))
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            arch = run("dpkg", "--print-architecture").stdout.strip()
            deb = Path(out) / f"vardimo_{project_version()}_{arch}.deb"
            self.assertTrue(deb.is_file(), os.listdir(out))

            fields = {f: run("dpkg-deb", "-f", str(deb), f).stdout.strip()
                      for f in ("Package", "Version", "Architecture", "Depends")}
            self.assertEqual(fields["Package"], "vardimo")
            self.assertEqual(fields["Version"], project_version())
            self.assertEqual(fields["Architecture"], arch)
            depends = [d.split()[0] for d in fields["Depends"].split(", ")]
            for library in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6"):
                self.assertIn(library, depends, fields["Depends"])

            listing = run("dpkg-deb", "-c", str(deb)).stdout
            files = sorted(line.split()[-1][len("./usr/"):] for line in listing.splitlines()
                           if not line.startswith("d"))
            self.assertEqual(files, INSTALLED)


class Completion(unittest.TestCase):
    """The script under bash, as bash-completion loads it, on a fresh store."""

    def complete(self, *words):
        harness = r'''
source /usr/share/bash-completion/bash_completion
source "$1"; shift
COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
_vardimo_cli vardimo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''
        cli = Path(os.environ.get("VARDIMO_CLI", BUILD / "vardimo-cli"))
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, PATH=f"{cli.parent}:{os.environ['PATH']}",
                       XDG_CONFIG_HOME=home, LC_ALL="C.UTF-8")
            result = run("bash", "-c", harness, "bash", str(PACKAGING / "vardimo-cli.bash-completion"),
                         "vardimo-cli", *words, env=env, cwd=home)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        return [line for line in result.stdout.splitlines() if line]

    def test_completes_cases(self):
        cases = [
            ("a subcommand", ("con",), ["convert"]),
            ("an option of convert", ("convert", "--f"), ["--format"]),
            ("a category for units", ("units", "Pres"), ["Pressure"]),
            ("a category after --category", ("convert", "--category", "Pres"), ["Pressure"]),
            ("the store option's value is a file, not a command", ("--store", "con"), []),
        ]
        for name, words, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.complete(*words), expected)

    def test_completes_unit_names_quoted_as_the_word_needs(self):
        self.assertIn("kilometer", self.complete("convert", "1", "kilom"))
        self.assertIn("°F", self.complete("convert", "98.6", "°"))
        base = self.complete("convert", "255", "base-10")
        self.assertEqual(base, [r"base-10\ \(decimal\)"])
        self.assertEqual(self.complete("convert", "255", '"base-10 (d'), ["base-10 (decimal)"])
        self.assertEqual(self.complete("convert", "255", r"base-10\ \(d"), [r"base-10\ \(decimal\)"])


if __name__ == "__main__":
    unittest.main()
