-- The language server in a real editor: headless Neovim (0.7 and later)
-- opens the built-in scripts with planted faults through its own LSP
-- client, waits for the diagnostics and checks their lines, columns and
-- texts, asks for a hover and a completion, and applies the did-you-mean
-- code action. Started by .ci/editor with COMPATTATORE_CLI and CARTELLA set.

local cli, cartella = vim.env.COMPATTATORE_CLI, vim.env.CARTELLA
local attesa = 15000

local function dici(testo) io.stdout:write(testo .. '\n') end

local function controlla(condizione, testo)
  if not condizione then error(testo, 2) end
end

local function richiesta(buf, metodo, parametri)
  local risposte = vim.lsp.buf_request_sync(buf, metodo, parametri, attesa)
  controlla(risposte, metodo .. ': no answer')
  for _, r in pairs(risposte) do
    controlla(not r.err, metodo .. ': ' .. vim.inspect(r.err))
    return r.result
  end
end

-- The diagnostics of a buffer by line (0-based), once there are `quanti`.
local function diagnostiche(buf, quanti)
  controlla(vim.wait(attesa, function() return #vim.diagnostic.get(buf) >= quanti end, 20),
            'fewer than ' .. quanti .. ' diagnostics: ' .. vim.inspect(vim.diagnostic.get(buf)))
  local per_riga = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do per_riga[d.lnum] = d end
  return per_riga
end

local function prova()
  vim.cmd('edit ' .. cartella .. '/Castoria_Belvento_linea.txt')
  local linea = vim.api.nvim_get_current_buf()
  vim.cmd('edit ' .. cartella .. '/Castoria_Belvento_46183-.txt')
  local treno = vim.api.nvim_get_current_buf()
  local id = vim.lsp.start_client({ name = 'compattatore', cmd = { cli, 'lsp' }, root_dir = cartella })
  controlla(id, 'the server did not start')
  vim.lsp.buf_attach_client(linea, id)
  vim.lsp.buf_attach_client(treno, id)

  -- The curve class 7 of line 20 of the line script.
  local d = diagnostiche(linea, 1)[19]
  controlla(d and d.col == 0 and d.severity == vim.diagnostic.severity.ERROR,
            'curve row: ' .. vim.inspect(d))
  dici('line script 20:1: ' .. d.message)

  -- The train script: the position of line 28, the column too many after a
  -- name with letters of two and three bytes on line 29, the misspelt
  -- keyword of line 67.
  local t = diagnostiche(treno, 3)
  d = t[27]
  controlla(d and d.col == 13 and d.end_col == 17, 'station position: ' .. vim.inspect(d))
  controlla(d.message == 'the station position is not a multiple of 50 (status 8, position 1825 m)',
            d.message)
  controlla(d.source == 'compattatore', 'source: ' .. tostring(d.source))
  dici('train script 28:14: ' .. d.message)
  d = t[28]
  local riga = vim.api.nvim_buf_get_lines(treno, 28, 29, true)[1]
  local colonna = riga:find(', 9$')
  controlla(d and colonna and d.col == colonna + 1, 'after VALLEMORÀ €: ' .. vim.inspect(d))
  dici('train script 29: column too many found at byte ' .. d.col .. ' after "À" and "€"')
  d = t[66]
  -- A row passed over never reaches the data files: an error.
  controlla(d and d.col == 0 and d.severity == vim.diagnostic.severity.ERROR
            and d.message:find('did you mean "segnale"', 1, true), 'keyword: ' .. vim.inspect(d))
  dici('train script 67:1: ' .. d.message)

  -- Hover over the position of line 28.
  local uri = vim.uri_from_bufnr(treno)
  local sopra = richiesta(treno, 'textDocument/hover',
                          { textDocument = { uri = uri }, position = { line = 27, character = 15 } })
  controlla(sopra and sopra.contents.value:find('position (m)', 1, true)
            and sopra.contents.value:find('1825 is stored as written', 1, true),
            'hover: ' .. vim.inspect(sopra))
  dici('hover: ' .. sopra.contents.value:match('^[^\n]*'))

  -- Completion in the stations' section.
  local voci = richiesta(treno, 'textDocument/completion',
                         { textDocument = { uri = uri }, position = { line = 27, character = 0 } })
  local stazione
  for _, v in ipairs(voci.items or voci) do
    if v.label == 'stazione' then stazione = v end
  end
  controlla(stazione and stazione.insertTextFormat == 2
            and stazione.insertText:find('${1:position}', 1, true), 'completion: ' .. vim.inspect(voci))
  dici('completion: ' .. stazione.insertText:sub(1, 40) .. '...')

  -- The did-you-mean fix, applied as the editor applies it; the error goes.
  local azioni = richiesta(treno, 'textDocument/codeAction', {
    textDocument = { uri = uri },
    range = { start = { line = 66, character = 2 }, ['end'] = { line = 66, character = 2 } },
    context = { diagnostics = {} },
  })
  controlla(azioni and #azioni == 1, 'code actions: ' .. vim.inspect(azioni))
  vim.lsp.util.apply_workspace_edit(azioni[1].edit, 'utf-16')
  riga = vim.api.nvim_buf_get_lines(treno, 66, 67, true)[1]
  controlla(riga:find('^segnale,'), 'after the fix: ' .. riga)
  controlla(vim.wait(attesa, function()
    for _, x in ipairs(vim.diagnostic.get(treno)) do
      if x.lnum == 66 then return false end
    end
    return true
  end, 20), 'the error stayed after the fix')
  dici('code action: "' .. azioni[1].title .. '" applied, error gone')

  vim.lsp.stop_client(id)
  vim.wait(2000, function() return vim.lsp.get_client_by_id(id) == nil end, 20)
end

local ok, errore = pcall(prova)
if ok then
  dici('neovim: all checks passed')
  vim.cmd('qall!')
else
  io.stderr:write('neovim: ' .. tostring(errore) .. '\n')
  vim.cmd('cquit 1')
end
