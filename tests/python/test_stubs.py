"""The type stubs shipped with the module against the module itself: every
public name has a stub, each function's stub takes the parameters Python's
inspect sees (and the module accepts them by name), and each TypedDict
names exactly the members the dicts have, the ones it requires always there.

Run by CTest with the built package on PYTHONPATH and LEXOMA_SOURCE_DIR.
"""

import ast
import inspect
import os
import unittest

import lexoma

SOURCE = os.environ["LEXOMA_SOURCE_DIR"]
PACKAGE = os.path.dirname(lexoma.__file__)
SAMPLES = os.path.join(SOURCE, "samples")


def read(name):
    with open(os.path.join(SAMPLES, name), "rb") as file:
        return file.read()


def stub_tree():
    with open(os.path.join(PACKAGE, "__init__.pyi"), encoding="utf-8") as file:
        return ast.parse(file.read())


def stub_names(tree):
    names = set()
    for node in tree.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, ast.AnnAssign):
            names.add(node.target.id)
        elif isinstance(node, ast.Assign):
            names.update(target.id for target in node.targets)
    return names


def stub_functions(tree):
    """Each function's stub; of overloads, the first (they take the same
    parameters)."""
    functions = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            functions.setdefault(node.name, node)
    return functions


def typed_dicts(tree):
    """Each TypedDict of the stubs as (required members, all members),
    with the members of the classes it extends."""
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    found = {}

    def members(name):
        if name in found:
            return found[name]
        node = classes[name]
        required, every = set(), set()
        for base in node.bases:
            if isinstance(base, ast.Name) and base.id in classes:
                base_required, base_every = members(base.id)
                required |= base_required
                every |= base_every
        for field in node.body:
            if isinstance(field, ast.AnnAssign):
                every.add(field.target.id)
                annotation = field.annotation
                optional = isinstance(annotation, ast.Subscript) and ast.unparse(annotation.value) == "NotRequired"
                if not optional:
                    required.add(field.target.id)
        found[name] = (required, every)
        return found[name]

    for name in classes:
        members(name)
    return found


class Stubs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tree = stub_tree()
        cls.dicts = typed_dicts(cls.tree)

    def test_ships_the_typed_marker(self):
        self.assertTrue(os.path.isfile(os.path.join(PACKAGE, "py.typed")))

    def test_every_public_name_has_a_stub(self):
        public = {name for name in dir(lexoma) if not name.startswith("_")} | {"__version__"}
        missing = public - stub_names(self.tree)
        self.assertEqual(missing, set(), "names of the module without a stub")
        exported = next(node for node in self.tree.body
                        if isinstance(node, ast.Assign) and node.targets[0].id == "__all__")
        self.assertEqual(sorted(ast.literal_eval(exported.value)), sorted(lexoma.__all__))

    def test_each_function_takes_its_stubs_parameters(self):
        first_arguments = {"text": read("news.txt"), "word": "readable",
                           "path": os.path.join(SAMPLES, "news.txt"),
                           "paths": [os.path.join(SAMPLES, "news.txt")]}
        for name, stub in stub_functions(self.tree).items():
            with self.subTest(name=name):
                signature = inspect.signature(getattr(lexoma, name))
                arguments = stub.args.args + stub.args.kwonlyargs
                stub_parameters = [argument.arg for argument in arguments]
                self.assertEqual(list(signature.parameters), stub_parameters)
                keyword_only = [parameter.name for parameter in signature.parameters.values()
                                if parameter.kind is inspect.Parameter.KEYWORD_ONLY]
                self.assertEqual(keyword_only, [argument.arg for argument in stub.args.kwonlyargs])
                stub_defaults = [ast.literal_eval(default) for default in
                                 stub.args.defaults + [d for d in stub.args.kw_defaults if d]]
                defaults = [parameter.default for parameter in signature.parameters.values()
                            if parameter.default is not inspect.Parameter.empty]
                self.assertEqual(defaults, stub_defaults)
                # The module takes each parameter by the name it shows.
                keywords = {}
                for parameter in signature.parameters.values():
                    if parameter.default is inspect.Parameter.empty:
                        keywords[parameter.name] = first_arguments[parameter.name]
                    else:
                        keywords[parameter.name] = parameter.default
                self.assertTrue(getattr(lexoma, name)(**keywords))

    def assert_fits(self, typed_dict, value):
        required, every = self.dicts[typed_dict]
        self.assertLessEqual(set(value), every, f"members {typed_dict} does not name")
        self.assertLessEqual(required, set(value), f"members {typed_dict} requires")

    def test_the_typed_dicts_name_every_member_the_dicts_have(self):
        texts = [read(name) for name in ("news.txt", "dialogue.txt", "negative.txt", "short.txt",
                                         "nopunct.txt")]
        missing = os.path.join(SAMPLES, "no-such-file.txt")
        for text in texts:
            for scale in lexoma.SCALES:
                self.assert_fits("Rating", lexoma.rate(text, scale))
                self.assert_fits("SampleRating", lexoma.explain(text, scale))
            for entry in lexoma.samples(text * 3, explain=True):
                self.assert_fits("DocumentScore" if "document" in entry else "SampleRating", entry)
                if "document" in entry:
                    self.assert_fits("DocumentFigures", entry["document"])
                for sentence in entry.get("sentences", []):
                    self.assert_fits("CountedSentence", sentence)
                for kind, typed in (("personal_words", "FoundWord"), ("negative_words", "FoundWord"),
                                    ("long_words", "LongWord")):
                    for word in entry.get(kind, []):
                        self.assert_fits(typed, word)
            formulas = lexoma.formulas(text)
            self.assert_fits("Formulas", formulas)
            self.assert_fits("FormulaCounts", formulas["counts"])
            if formulas["formulas"] is not None:
                self.assert_fits("FormulaScores", formulas["formulas"])
        for rating in lexoma.rate_file(os.path.join(SAMPLES, "news.txt")):
            self.assert_fits("Rating", rating)
        self.assert_fits("Formulas", lexoma.formulas_file(os.path.join(SAMPLES, "news.txt")))
        self.assertIsInstance(lexoma.rate_files([missing])[0], OSError)


if __name__ == "__main__":
    unittest.main()
