object Form9: TForm9
  Font.Style = [fsBold fsItalic]
end
