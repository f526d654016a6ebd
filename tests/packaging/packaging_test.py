#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the installed program brings to a desktop: the launcher entry, the
software centre's metadata, the man pages, the bash completion, the install
tree and the .deb, each checked with the tool a distribution checks it with.

Run with the name of one test class (CTest runs each as its own test);
VARDIMO_BUILD_DIR names a build folder whose default targets are built.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
PACKAGING = SOURCE / "packaging"
BUILD = Path(os.environ.get("VARDIMO_BUILD_DIR", SOURCE / "build"))
APP_ID = "io.github.vardimo.Vardimo"
# The languages besides English the program speaks (translations/, po/).
LANGUAGES = ["de", "fr", "es"]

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
    + [f"share/locale/{lang}/LC_MESSAGES/vardimo.mo" for lang in ("de", "es", "fr")]
)


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def cache_value(name):
    cache = (BUILD / "CMakeCache.txt").read_text()
    return re.search(rf"^{name}:\w+=(.*)$", cache, re.M).group(1)


def changelog_version():
    top = (SOURCE / "debian" / "changelog").read_text().splitlines()[0]
    return re.match(r"vardimo \(([^)]+)\) ", top).group(1)


def cli():
    return os.environ.get("VARDIMO_CLI", str(BUILD / "vardimo-cli"))


def catalogue_counts():
    """(categories, units) of the built catalogue, on an empty store."""
    with tempfile.TemporaryDirectory() as home:
        rows = run(cli(), "--store", f"{home}/none.ini", "categories").stdout.splitlines()
    return len(rows), sum(int(row.split("\t")[1]) for row in rows)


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
        self.assertEqual(result.stdout + result.stderr, "")

    def test_names_the_installed_program_and_icon(self):
        entry = desktop_entry()
        self.assertEqual(entry["Exec"], "vardimo")
        self.assertEqual(entry["Icon"], "vardimo")
        self.assertEqual(entry["GenericName"], "Unit Converter")
        # One main category, so the menu lists the program once.
        self.assertEqual(entry["Categories"], "Utility;Calculator;")
        for word in ("units", "convert", "currency", "UTM"):
            self.assertIn(word, entry["Keywords"].split(";"))

    def test_speaks_the_programs_languages(self):
        entry = desktop_entry()
        for lang in LANGUAGES:
            for key in ("GenericName", "Comment", "Keywords"):
                localised = entry.get(f"{key}[{lang}]", "")
                self.assertTrue(localised, f"{key}[{lang}]")
                self.assertNotEqual(localised, entry[key], f"{key}[{lang}] is the English")


class Metainfo(unittest.TestCase):
    def test_validates_and_lists_this_version(self):
        metainfo = BUILD / "packaging" / f"{APP_ID}.metainfo.xml"
        result = run("appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", str(metainfo))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^[EWI]: ", result.stdout)
        text = metainfo.read_text()
        self.assertIn(f'<release version="{changelog_version()}"', text)
        self.assertIn("<launchable type=\"desktop-id\">vardimo.desktop</launchable>", text)
        self.assertIn("<project_license>GPL-3.0-or-later</project_license>", text)
        self.assertRegex(text, r'<url type="homepage">https://[^<]+</url>')
        self.assertNotIn("@", text, "a placeholder was left unfilled")

    def test_speaks_the_programs_languages(self):
        text = (BUILD / "packaging" / f"{APP_ID}.metainfo.xml").read_text()
        languages = re.search(r"<languages>(.*?)</languages>", text, re.S)
        self.assertIsNotNone(languages)
        self.assertEqual(re.findall(r"<lang>([^<]+)</lang>", languages.group(1)),
                         ["en", *LANGUAGES])
        english = len(re.findall(r"<(?:p|li)>", text))
        for lang in LANGUAGES:
            self.assertIn(f'<summary xml:lang="{lang}">', text)
            # Every paragraph and list item of the description, translated.
            self.assertEqual(len(re.findall(rf'<(?:p|li) xml:lang="{lang}">', text)), english, lang)

    def test_counts_are_the_catalogues(self):
        categories, units = catalogue_counts()
        text = (BUILD / "packaging" / f"{APP_ID}.metainfo.xml").read_text()
        self.assertIn(f"temperature and {categories - 4} others", text)
        self.assertIn(f"all {units} units", text)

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
        program = self.render(BUILD / "packaging" / "vardimo.1")
        self.assertIn("vardimo-cli(1)", program)
        tool = self.render(BUILD / "packaging" / "vardimo-cli.1")
        for page in (program, tool):
            # What groff makes of a character it cannot show.
            self.assertNotIn("???", page)
            self.assertNotIn("\ufffd", page)
            self.assertNotIn("@", page, "a placeholder was left unfilled")
            self.assertIn(changelog_version(), page)
        self.assertIn("input unit \u2192 output unit", tool)

    def test_the_program_page_counts_the_catalogues_categories(self):
        categories, _ = catalogue_counts()
        page = re.sub(r"\s+", " ", self.render(BUILD / "packaging" / "vardimo.1"))
        self.assertIn(f"temperature and {categories - 4} others", page)

    def test_the_tool_page_has_a_section_for_each_part_of_its_help(self):
        page = self.render(BUILD / "packaging" / "vardimo-cli.1")
        headings = re.findall(r"^([A-Z][A-Z ]+)$", page, re.M)
        self.assertEqual(headings, ["NAME", "SYNOPSIS", "DESCRIPTION", "PHRASES",
                                    "UNIT EXPRESSIONS", "OPTIONS", "COMMANDS", "EXIT STATUS",
                                    "ENVIRONMENT", "FILES", "EXAMPLES", "SEE ALSO"])
        synopsis = page[page.index("SYNOPSIS"):page.index("DESCRIPTION")]
        for form in ("COMMAND [ARGS...]", "PHRASE", "vardimo-cli --version"):
            self.assertIn(form, synopsis)
        # Every command starts its own entry at the entries' indent, with its
        # text indented deeper.
        commands = page[page.index("COMMANDS"):page.index("EXIT STATUS")]
        starts = re.findall(r"^ {7}(\w+)", commands, re.M)
        for name in ("categories", "convert", "coords", "eval", "export", "favourites", "history",
                     "import", "rates", "units"):
            self.assertIn(name, starts)
        self.assertFalse(re.search(r"^ {8,13}\S", commands, re.M), commands)

    def test_the_tool_page_carries_every_command_of_its_help(self):
        # Wide enough that no usage line is broken or hyphenated.
        page = self.render(BUILD / "packaging" / "vardimo-cli.1", width=400)
        page = re.sub(r"\s+", " ", page.replace("\u2010", "-").replace("\u2212", "-"))
        helptext = run(cli(), "--help").stdout
        usages = re.findall(r"^  (\w+(?: [A-Z\[][^\n]*?)?)(?: {2,}|$)", helptext, re.M)
        self.assertGreaterEqual(len(usages), 9, helptext)
        for usage in usages:
            self.assertIn(re.sub(r"\s+", " ", usage.strip()), page)


class InstallTree(unittest.TestCase):
    def test_cmake_install_puts_every_file_in_its_place(self):
        with tempfile.TemporaryDirectory() as prefix:
            result = run("cmake", "--install", str(BUILD), "--prefix", prefix)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            expected = INSTALLED
            # The Debian package's build leaves the completion to dh_bash-completion.
            if cache_value("VARDIMO_INSTALL_COMPLETION") == "OFF":
                expected = [f for f in INSTALLED if "bash-completion" not in f]
            self.assertEqual(files_under(Path(prefix)), expected)
            for size in (16, 256):
                png = Path(prefix) / f"share/icons/hicolor/{size}x{size}/apps/vardimo.png"
                kind = run("file", "-b", str(png)).stdout
                self.assertIn(f"PNG image data, {size} x {size}", kind)


def source_copy(into):
    """The source tree as git sees it (tracked and new files, the working
    tree's contents), without build folders or .git: the clean clone a
    packager starts from."""
    listed = run("git", "-C", str(SOURCE), "ls-files", "-z", "--cached", "--others",
                 "--exclude-standard")
    if listed.returncode != 0:
        raise unittest.SkipTest("not a git checkout: " + listed.stderr)
    for name in filter(None, listed.stdout.split("\0")):
        path = SOURCE / name
        if path.is_file():
            (into / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(path, into / name)


class DebianPackage(unittest.TestCase):
    """dpkg-buildpackage on a copy of the tree, once: the tests themselves are
    left out (nocheck), the suite running them being this one."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        work = Path(cls.work.name)
        source = work / "vardimo"
        source.mkdir()
        source_copy(source)
        jobs = int(os.environ.get("VARDIMO_PACKAGE_JOBS", os.cpu_count() or 1))
        env = dict(os.environ, DEB_BUILD_OPTIONS=f"nocheck parallel={jobs}",
                   DEB_BUILD_PROFILES="nocheck")
        started = time.monotonic()
        cls.build = run("dpkg-buildpackage", "-us", "-uc", "-b", cwd=source, env=env)
        cls.seconds = time.monotonic() - started
        print(f"dpkg-buildpackage -j{jobs}: {cls.seconds:.0f} s", file=sys.stderr)
        arch = run("dpkg", "--print-architecture").stdout.strip()
        cls.deb = work / f"vardimo_{changelog_version()}_{arch}.deb"

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def setUp(self):
        self.assertEqual(self.build.returncode, 0, self.build.stdout[-4000:] + self.build.stderr)
        self.assertTrue(self.deb.is_file(), os.listdir(self.deb.parent))

    def test_builds_without_compiler_or_linker_warnings(self):
        warnings = [line for line in (self.build.stdout + self.build.stderr).splitlines()
                    if re.search(r"\bwarning: ", line)]
        self.assertEqual(warnings, [])

    def test_package_carries_the_files_and_computed_depends(self):
        fields = {f: run("dpkg-deb", "-f", str(self.deb), f).stdout.strip()
                  for f in ("Package", "Version", "Depends", "Recommends")}
        self.assertEqual(fields["Package"], "vardimo")
        self.assertEqual(fields["Version"], changelog_version())
        depends = [d.split()[0] for d in fields["Depends"].split(", ")]
        for library in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6"):
            self.assertIn(library, depends, fields["Depends"])
        self.assertIn("libcurl4", fields["Recommends"])

        listing = run("dpkg-deb", "-c", str(self.deb)).stdout
        files = sorted(line.split()[-1][len("./usr/"):] for line in listing.splitlines()
                       if not line.startswith("d"))
        # Debian's own: the man pages compressed, the changelog and copyright
        # in the package's doc folder, the manual registered with doc-base.
        expected = [f + ".gz" if f.startswith("share/man/") else f for f in INSTALLED]
        expected += ["share/doc/vardimo/changelog.gz", "share/doc/vardimo/copyright",
                     "share/doc-base/vardimo.vardimo"]
        self.assertEqual(files, sorted(expected))

    def test_the_tool_links_the_cpp_runtime_in_and_the_c_library_shared(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(run("dpkg-deb", "-x", str(self.deb), root).returncode, 0)
            needed = run("objdump", "-p", f"{root}/usr/bin/vardimo-cli").stdout
            libraries = re.findall(r"NEEDED\s+(\S+)", needed)
            self.assertIn("libc.so.6", libraries)
            for library in libraries:
                self.assertRegex(library, r"^(libc\.so\.6|libm\.so\.6|ld-linux[-\w]*\.so\.\d)$",
                                 libraries)

    def test_lintian_reports_no_error_or_warning(self):
        if not shutil.which("lintian"):
            self.skipTest("lintian is not installed (scripts/install-deps.sh --package)")
        result = run("lintian", "--pedantic", "--display-info", str(self.deb))
        findings = [line for line in result.stdout.splitlines() if re.match(r"[EW]: ", line)]
        self.assertEqual(findings, [], result.stdout)


class Programs(unittest.TestCase):
    """--version and --help of both programs, on a machine without a display."""

    def test_answer_without_a_display(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        program = os.environ.get("VARDIMO_PROGRAM", str(BUILD / "vardimo"))
        cases = [
            ((program, "--version"), f"vardimo {changelog_version()}\n"),
            ((program, "-platform", "xcb", "--version"), f"vardimo {changelog_version()}\n"),
            ((cli(), "--version"), f"vardimo-cli {changelog_version()}\n"),
            ((cli(), "-V"), f"vardimo-cli {changelog_version()}\n"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                result = run(*args, env=env, timeout=30)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, expected, ""))
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                result = run(program, option, env=env, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")
                self.assertIn("vardimo --version", result.stdout)
                self.assertIn("-platform", result.stdout)


    def test_the_readme_names_the_same_version(self):
        readme = (SOURCE / "README.md").read_text()
        named = set(re.findall(r"vardimo_(\d[\w.]*)_<arch>\.deb", readme))
        self.assertEqual(named, {changelog_version()})


SPDX = SOURCE / "scripts" / "add-spdx.py"


class SpdxScript(unittest.TestCase):
    """scripts/add-spdx.py on a small git checkout of its own."""

    def test_adds_the_line_once_in_each_files_comment_and_keeps_the_rest(self):
        files = {
            "a.cpp": "#include <x>\n",
            "sub/b.h": "// Says why.\n#pragma once\n",
            "tool.sh": "#!/bin/sh\necho hi\n",
            "s.py": "#!/usr/bin/env python3\n\nprint(1)\n",
            "sub/CMakeLists.txt": "add_library(x x.cpp)\n",
            "done.cpp": "// SPDX-License-Identifier: GPL-3.0-or-later\nint x;\n",
            "notes.txt": "left alone\n",
        }
        expected = {
            "a.cpp": "// SPDX-License-Identifier: GPL-3.0-or-later\n\n#include <x>\n",
            "sub/b.h": "// SPDX-License-Identifier: GPL-3.0-or-later\n\n// Says why.\n#pragma once\n",
            "tool.sh": "#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\n\necho hi\n",
            "s.py": "#!/usr/bin/env python3\n# SPDX-License-Identifier: GPL-3.0-or-later\n\nprint(1)\n",
            "sub/CMakeLists.txt": "# SPDX-License-Identifier: GPL-3.0-or-later\n\nadd_library(x x.cpp)\n",
            "done.cpp": files["done.cpp"],
            "notes.txt": files["notes.txt"],
        }
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text)
            (Path(root) / "untracked.cpp").write_text("int y;\n")
            run("git", "init", "-q", root)
            run("git", "-C", root, "add", *files)
            checked = run(sys.executable, str(SPDX), "--check", root)
            self.assertEqual(checked.returncode, 1)
            self.assertEqual(sorted(checked.stdout.splitlines()),
                             sorted(f"no licence line: {n}" for n in
                                    ("a.cpp", "sub/b.h", "tool.sh", "s.py", "sub/CMakeLists.txt")))
            self.assertEqual(run(sys.executable, str(SPDX), root).returncode, 0)
            for name, text in expected.items():
                self.assertEqual((Path(root) / name).read_text(), text, name)
            self.assertEqual((Path(root) / "untracked.cpp").read_text(), "int y;\n")
            again = run(sys.executable, str(SPDX), root)
            self.assertEqual((again.returncode, again.stdout), (0, ""))
            self.assertEqual(run(sys.executable, str(SPDX), "--check", root).returncode, 0)


class SpdxLines(unittest.TestCase):
    def test_every_tracked_source_file_names_its_licence(self):
        result = run(sys.executable, str(SPDX), "--check", str(SOURCE))
        self.assertEqual(result.returncode, 0, "run scripts/add-spdx.py:\n" + result.stdout)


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
            ("a global option", ("--v",), ["--version"]),
            ("an option of convert", ("convert", "--f"), ["--format"]),
            ("a category for units", ("units", "Pres"), ["Pressure"]),
            ("a category after --category", ("convert", "--category", "Pres"), ["Pressure"]),
            ("the store option's value is a file, not a command", ("--store", "con"), []),
            ("the JSON option before a phrase", ("--js",), ["--json"]),
            ("the locale's decimal mark, a global option", ("--loc",), ["--locale-numbers"]),
            ("a category before a phrase", ("--category", "Pres"), ["Pressure"]),
            ("a category's value is not the command", ("--category", "Volume", "--f"), ["--format"]),
            ("standard input and the options of convert", ("convert", "-"),
             ["-", "--json", "--category", "--format", "--precision"]),
            ("a command after help", ("help", "conv"), ["convert"]),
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
