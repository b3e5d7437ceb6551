// Checks the plug-in's sources before they are joined into one closure:
//  - every name a file uses is declared in that file, at the top of one of the files, or is a
//    browser or language global (a typo or a removed helper would otherwise fail only when that code path runs);
//  - no top-level name is declared by two files (in the shared closure the later one would
//    silently replace a function, or break the whole script for a const);
//  - a file uses another file's top-level names only when that file is a shared module (SHARED);
//  - every jQuery plug-in the sources define ($.fn.name) is named zel…: $.fn is shared with the
//    host page's own plug-ins, and a common name would replace one of them or be replaced by it.
// Also checks the small classic script that the page templates inline in front of the slider's
// start (rsc/page-start.js); see lintPageScript.
// Usage: node lint.mjs                       the plug-in's sources
//        node lint.mjs --page-script FILE    a page script
// (exit code 1 and one line per finding when something is wrong)
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parse } from 'acorn';
import { SHARED, SOURCES } from './sources.mjs';

const BROWSER_GLOBALS = [
  'window', 'document', 'navigator', 'location', 'history', 'performance', 'getComputedStyle',
  'requestAnimationFrame', 'cancelAnimationFrame', 'matchMedia', 'ResizeObserver', 'Image', 'Element',
  'HTMLElement', 'Event', 'CustomEvent', 'setTimeout', 'clearTimeout', 'setInterval', 'clearInterval',
  'console', '$', 'jQuery', 'arguments', 'undefined', 'NaN', 'Infinity',
];
const LANGUAGE_GLOBALS = Object.getOwnPropertyNames(globalThis).filter((name) => /^[A-Z]/.test(name) || /^(parse|is|encode|decode)/.test(name));
const GLOBALS = new Set([...BROWSER_GLOBALS, ...LANGUAGE_GLOBALS]);
// A page script runs before jQuery has loaded.
const PAGE_GLOBALS = new Set([...GLOBALS].filter((name) => name !== '$' && name !== 'jQuery'));

// Calls visit(identifier) for every identifier that names a binding or a variable (not property
// names after a dot or in object keys).
function walkNames(node, visit) {
  if (!node || typeof node.type !== 'string') return;
  if (node.type === 'Identifier') {
    visit(node.name);
    return;
  }
  for (const [key, value] of Object.entries(node)) {
    const skipped = (key === 'property' && node.type === 'MemberExpression' && !node.computed)
      || (key === 'key' && /^(Property|MethodDefinition|PropertyDefinition)$/.test(node.type) && !node.computed && !node.shorthand)
      || key === 'label';
    if (skipped) continue;
    if (Array.isArray(value)) value.forEach((child) => walkNames(child, visit));
    else if (value && typeof value === 'object') walkNames(value, visit);
  }
}

function bindingNames(pattern, names) {
  walkNames(pattern, (name) => names.add(name));
  return names;
}

// Names declared anywhere in the file (any scope) and names declared at its top level.
function declarations(program) {
  const all = new Set();
  const top = new Set();
  const visit = (node, depth) => {
    if (!node || typeof node.type !== 'string') return;
    const isTop = depth === 0;
    if (node.type === 'VariableDeclarator') {
      bindingNames(node.id, all);
      if (isTop) bindingNames(node.id, top);
    }
    if ((node.type === 'FunctionDeclaration' || node.type === 'ClassDeclaration') && node.id) {
      all.add(node.id.name);
      if (isTop) top.add(node.id.name);
    }
    if (/Function/.test(node.type) || node.type === 'ClassExpression') {
      if (node.id) all.add(node.id.name);
      for (const param of node.params || []) bindingNames(param, all);
    }
    if (node.type === 'CatchClause' && node.param) bindingNames(node.param, all);
    const nested = depth + (node.type === 'Program' || node.type === 'VariableDeclaration' || node.type === 'VariableDeclarator' ? 0 : 1);
    for (const value of Object.values(node)) {
      if (Array.isArray(value)) value.forEach((child) => visit(child, nested));
      else if (value && typeof value === 'object') visit(value, nested);
    }
  };
  visit(program, 0);
  return { all, top };
}

// Calls visit(node) for every node of the tree.
function walkNodes(node, visit) {
  if (!node || typeof node.type !== 'string') return;
  visit(node);
  for (const value of Object.values(node)) {
    if (Array.isArray(value)) value.forEach((child) => walkNodes(child, visit));
    else if (value && typeof value === 'object') walkNodes(value, visit);
  }
}

const isJQuery = (node) => node.type === 'Identifier' && (node.name === '$' || node.name === 'jQuery');
// $.fn or jQuery.fn
const isPluginTable = (node) => node.type === 'MemberExpression' && !node.computed && isJQuery(node.object)
  && node.property.name === 'fn';

// The name a property key or member gives, or null when it is computed at run time.
function staticName(key, computed) {
  if (!computed && key.type === 'Identifier') return key.name;
  if (key.type === 'Literal' && typeof key.value === 'string') return key.value;
  return null;
}

// The jQuery plug-ins a program defines: assignments to $.fn.name and $.fn['name'], and the keys
// of the objects passed to $.fn.extend(…) and $.extend([deep,] $.fn, …). A name computed at run
// time is listed as null.
export function pluginNames(program) {
  const names = [];
  const addKeys = (object) => {
    if (object.type !== 'ObjectExpression') {
      names.push(null);
      return;
    }
    for (const prop of object.properties) names.push(prop.type === 'Property' ? staticName(prop.key, prop.computed) : null);
  };
  walkNodes(program, (node) => {
    if (node.type === 'AssignmentExpression' && node.left.type === 'MemberExpression' && isPluginTable(node.left.object)) {
      names.push(staticName(node.left.property, node.left.computed));
    }
    if (node.type !== 'CallExpression' || node.callee.type !== 'MemberExpression' || node.callee.computed) return;
    const { object, property } = node.callee;
    if (property.name !== 'extend') return;
    if (isPluginTable(object)) node.arguments.forEach(addKeys);
    else if (isJQuery(object)) {
      const tableAt = node.arguments.findIndex(isPluginTable);
      if (tableAt >= 0) node.arguments.slice(tableAt + 1).forEach(addKeys);
    }
  });
  return names;
}

function pluginNameFindings(fileName, program) {
  return pluginNames(program)
    .filter((name) => !(name && name.startsWith('zel')))
    .map((name) => (name
      ? `${fileName}: the jQuery plug-in '${name}' is not named zel…, so it may clash with a plug-in of the host page`
      : `${fileName}: a jQuery plug-in's name is computed, so it cannot be checked for the zel… prefix`));
}

export function lintSources(srcDir) {
  const files = SOURCES.map((name) => {
    const program = parse(readFileSync(join(srcDir, name), 'utf8'), { ecmaVersion: 2022, sourceType: 'script' });
    const used = new Set();
    walkNames(program, (n) => used.add(n));
    return { name, program, used, ...declarations(program) };
  });
  const findings = [];
  const owner = new Map();
  for (const file of files) {
    for (const name of file.top) {
      if (owner.has(name)) findings.push(`${file.name}: '${name}' is also declared at the top of ${owner.get(name)}`);
      else owner.set(name, file.name);
    }
  }
  for (const file of files) {
    for (const name of file.used) {
      if (file.all.has(name)) continue;
      const from = owner.get(name);
      if (from && !SHARED.has(from)) findings.push(`${file.name}: uses '${name}' of ${from}, which is not a shared module`);
      else if (!from && !GLOBALS.has(name)) findings.push(`${file.name}: '${name}' is not defined`);
    }
    findings.push(...pluginNameFindings(file.name, file.program));
  }
  return findings;
}

// Checks a classic script that the page templates inline into the page's <head>, where it runs in
// the global scope the host page's own scripts share, before jQuery has loaded:
//  - it is ES2018 at most, the level build.mjs minifies the plug-in for, so the page needs no newer
//    browser for it (the parser refuses anything newer);
//  - its top level declares functions and var only, named zel…: these are globals of the host
//    page, and a let, const or class there would stop the whole script when a page holds it twice
//    or when a page script declares the same name;
//  - every name it uses is declared in it or is a browser or language global; $ and jQuery are
//    not, since the script is what loads them.
export function lintPageScript(text, fileName) {
  let program;
  try {
    program = parse(text, { ecmaVersion: 2018, sourceType: 'script' });
  } catch (error) {
    return [`${fileName}: ${error.message}`];
  }
  const findings = [];
  for (const statement of program.body) {
    const kind = statement.type === 'VariableDeclaration' ? statement.kind : statement.type === 'ClassDeclaration' && 'class';
    if (kind && kind !== 'var') findings.push(`${fileName}: a top-level ${kind} is a lexical global of the page; declare a function or var`);
  }
  const { all, top } = declarations(program);
  for (const name of top) {
    if (!name.startsWith('zel')) findings.push(`${fileName}: the global '${name}' is not named zel…, so it may clash with a name of the host page`);
  }
  const used = new Set();
  walkNames(program, (name) => used.add(name));
  for (const name of used) {
    if (!all.has(name) && !PAGE_GLOBALS.has(name)) findings.push(`${fileName}: '${name}' is not defined`);
  }
  return findings;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [flag, file] = process.argv.slice(2);
  const findings = flag === '--page-script'
    ? lintPageScript(readFileSync(file, 'utf8'), file)
    : lintSources(join(dirname(fileURLToPath(import.meta.url)), 'src'));
  for (const line of findings) console.error(`lint: ${line}`);
  process.exit(findings.length ? 1 : 0);
}
